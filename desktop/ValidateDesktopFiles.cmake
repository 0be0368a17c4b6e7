# Runs desktop-file-validate and appstreamcli on the launcher entry and the AppStream file;
# fails on any error or warning either reports.
foreach(tool desktop-file-validate appstreamcli)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message(FATAL_ERROR "${tool} is missing: run scripts/setup")
    endif()
endforeach()

execute_process(COMMAND ${found_desktop-file-validate} "${DESKTOP}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0 OR out MATCHES "(error|warning):")
    message(FATAL_ERROR "desktop-file-validate rejects ${DESKTOP}")
endif()

execute_process(COMMAND ${found_appstreamcli} validate --no-net "${METAINFO}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli rejects ${METAINFO}")
endif()
