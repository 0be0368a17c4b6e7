# The layers of the program, as the build holds them.
#
# Headers are addressed as "folder/File.h". Each folder gets an include root of its own,
# ${CMAKE_BINARY_DIR}/include/<folder>, holding nothing but a link named <folder> to the folder.
# A library exposes its folder's root PUBLIC, so a header is found only through a library that is
# linked: including from a folder whose library is not linked fails to compile.
#
# Besides, the configuration stops when folders depend on each other in a cycle, or when a Qt-free
# library (a *_core) links Qt or runs moc; cmake/CheckLayers.cmake (a test) checks that no *_core
# source includes a header of its folder's *_ui library.

set(QM_INCLUDE_ROOTS "${CMAKE_BINARY_DIR}/include")

# The include root that shows the source folder `folder` and nothing else.
function(qm_folder_include_root folder out)
    set(root "${QM_INCLUDE_ROOTS}/${folder}")
    if(NOT IS_SYMLINK "${root}/${folder}")
        file(MAKE_DIRECTORY "${root}")
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
    set(${out} "${root}" PARENT_SCOPE)
endfunction()

# Gives every target built in the source folder `folder` that folder's include root: PUBLIC for
# libraries, so whoever links one reaches its headers, PRIVATE for programs.
function(qm_expose_folder folder)
    qm_folder_include_root(${folder} root)
    get_property(targets DIRECTORY "${CMAKE_SOURCE_DIR}/${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
            target_include_directories(${target} PUBLIC "${root}")
            set_property(GLOBAL APPEND PROPERTY QM_LIBRARIES ${target})
            set_target_properties(${target} PROPERTIES QM_FOLDER ${folder})
        elseif(type STREQUAL "EXECUTABLE")
            target_include_directories(${target} PRIVATE "${root}")
        endif()
    endforeach()
endfunction()

# The folders whose libraries `library` links directly.
function(qm_linked_folders library out)
    get_target_property(own ${library} QM_FOLDER)
    get_target_property(linked ${library} INTERFACE_LINK_LIBRARIES)
    set(folders)
    foreach(dependency IN LISTS linked)
        if(TARGET ${dependency})
            get_target_property(folder ${dependency} QM_FOLDER)
            if(folder AND NOT folder STREQUAL own)
                list(APPEND folders ${folder})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Stops the configuration when `folder` reaches itself through the folders its libraries link.
function(qm_check_no_cycle folder path)
    if(folder IN_LIST path)
        list(APPEND path ${folder})
        list(JOIN path " -> " cycle)
        message(FATAL_ERROR "Folders depend on each other in a cycle: ${cycle}")
    endif()
    list(APPEND path ${folder})
    get_property(next GLOBAL PROPERTY QM_FOLDER_LINKS_${folder})
    foreach(dependency IN LISTS next)
        qm_check_no_cycle(${dependency} "${path}")
    endforeach()
endfunction()

# A *_core library links no Qt (through any of its dependencies) and runs no moc.
function(qm_check_qt_free library)
    get_target_property(automoc ${library} AUTOMOC)
    if(automoc)
        message(FATAL_ERROR "${library} is Qt-free: set its AUTOMOC OFF")
    endif()
    set(pending ${library})
    set(seen)
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(linked ${current} INTERFACE_LINK_LIBRARIES)
        foreach(dependency IN LISTS linked)
            if(dependency MATCHES "^Qt6::|^QScintilla::|_ui$")
                message(FATAL_ERROR "${library} is Qt-free but links ${dependency} (through ${current})")
            endif()
            if(TARGET ${dependency} AND NOT dependency IN_LIST seen)
                list(APPEND seen ${dependency})
                list(APPEND pending ${dependency})
            endif()
        endforeach()
    endwhile()
endfunction()

# Checks the links of every library, and writes the manifest cmake/CheckLayers.cmake reads: one
# line per library, "name|folder|source|source|...".
function(qm_check_layers)
    get_property(libraries GLOBAL PROPERTY QM_LIBRARIES)
    set(folders)
    foreach(library IN LISTS libraries)
        get_target_property(folder ${library} QM_FOLDER)
        list(APPEND folders ${folder})
        qm_linked_folders(${library} linked)
        set_property(GLOBAL APPEND PROPERTY QM_FOLDER_LINKS_${folder} ${linked})
        if(library MATCHES "_core$")
            qm_check_qt_free(${library})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        get_property(links GLOBAL PROPERTY QM_FOLDER_LINKS_${folder})
        list(REMOVE_DUPLICATES links)
        set_property(GLOBAL PROPERTY QM_FOLDER_LINKS_${folder} ${links})
    endforeach()
    foreach(folder IN LISTS folders)
        qm_check_no_cycle(${folder} "")
    endforeach()

    set(manifest "")
    foreach(library IN LISTS libraries)
        get_target_property(folder ${library} QM_FOLDER)
        get_target_property(sources ${library} SOURCES)
        set(own)
        foreach(source IN LISTS sources)
            if(NOT IS_ABSOLUTE "${source}")
                list(APPEND own "${source}")
            endif()
        endforeach()
        list(JOIN own "|" own)
        string(APPEND manifest "${library}|${folder}|${own}\n")
    endforeach()
    file(WRITE "${CMAKE_BINARY_DIR}/layers.txt" "${manifest}")
endfunction()
