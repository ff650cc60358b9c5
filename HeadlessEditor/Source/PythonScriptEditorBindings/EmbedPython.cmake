# cmake -DIN=<file.py> -DOUT=<file.cpp> -P EmbedPython.cmake
# Writes the Python source as a C++ raw string (the delimiter must not occur in the source).
file(READ ${IN} source)
string(FIND "${source}" ")__unreal_py__\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} contains the raw-string delimiter")
endif()
file(WRITE ${OUT}.tmp "// Generated from ${IN}; do not edit.\nextern const char* const GUnrealObjectsPythonSource;\nconst char* const GUnrealObjectsPythonSource = R\"__unreal_py__(${source})__unreal_py__\";\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
