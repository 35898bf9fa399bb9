# Flags every target shares. Floats stay strict single precision: formulas must
# give the same numbers as the servers and the peers.
add_compile_options(
  -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
  -ffp-contract=off -fno-fast-math)

option(SOLVANE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(SOLVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Libraries are thin archives that point at their objects: a second copy of every
# object would nearly double the build's size on disk.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

# The sanitizer build links the engine and the game as shared libraries, since each
# of the many test programs would otherwise carry a copy of both.
option(SOLVANE_SHARED_LIBS "Build the engine and the game as shared libraries" OFF)
if(SOLVANE_SHARED_LIBS)
  set(SOLVANE_LIBRARY_TYPE SHARED)
else()
  set(SOLVANE_LIBRARY_TYPE STATIC)
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
  add_link_options(-fuse-ld=mold)
endif()

# The socket library's tests also run under ThreadSanitizer (the tsan preset builds
# only them).
option(SOLVANE_TSAN "Build with ThreadSanitizer" OFF)
if(SOLVANE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
