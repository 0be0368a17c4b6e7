# Writes IN as a byte array named SYMBOL into the C++ source OUT (run with cmake -P).
file(READ "${IN}" content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(LENGTH "${content}" hexLength)
math(EXPR size "${hexLength} / 2")
file(WRITE "${OUT}" "// Generated from ${IN}; do not edit.\n#include <cstddef>\nextern const unsigned char ${SYMBOL}[] = {${bytes} 0};\nextern const std::size_t ${SYMBOL}Size = ${size};\n")
