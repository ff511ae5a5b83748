# Fails when a file under src includes a header from a layer above its own.
# Run as: cmake -DSRC=<path to src> -P check_layers.cmake
#
# Ranks: a file may include its own folder and any folder of a lower rank.
# regeneration, input and stability share a rank and do not use each other;
# so do builder and picture (the picture of a model draws what the builder
# made).
set(rank_platform 0)
set(rank_core 1)
set(rank_soil 2)
set(rank_geometry 3)
set(rank_regeneration 4)
set(rank_input 4)
set(rank_stability 4)
set(rank_builder 5)
set(rank_picture 5)
set(rank_driver 6)

if(SRC)
  get_filename_component(SRC "${SRC}" ABSOLUTE)
endif()
if(NOT SRC OR NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "check_layers.cmake: pass -DSRC=<path to src>, not '${SRC}'")
endif()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(violations "")
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" layer "${file}")
  if(NOT DEFINED rank_${layer})
    string(APPEND violations "  ${file}: folder src/${layer} is not a known layer\n")
    continue()
  endif()
  file(STRINGS ${SRC}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    if(NOT target MATCHES "/")
      continue()  # a header beside the file itself
    endif()
    string(REGEX MATCH "^[^/]+" used "${target}")
    if(used STREQUAL layer)
      continue()
    endif()
    if(NOT DEFINED rank_${used})
      string(APPEND violations "  ${file}: includes \"${target}\" from unknown layer ${used}\n")
    elseif(NOT rank_${used} LESS rank_${layer})
      string(APPEND violations "  ${file}: includes \"${target}\" (${used} is not below ${layer})\n")
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point up or sideways between layers:\n${violations}")
endif()
