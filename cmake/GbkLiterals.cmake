# The text literals of the game's libraries become GBK at run time, as on the device. GCC
# converts them itself (GB18030 gives every GBK character the same bytes). Clang writes UTF-8
# only, so with clang each library compiles GB18030 copies of its sources, and the game libraries
# find GB18030 copies of the game's headers before the originals under one include root. Each
# copy names its original in a #line directive.

# pdk_gbk_literals(TARGET DIR): TARGET is the library of the game folder DIR.
function(pdk_gbk_literals target dir)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fexec-charset=GB18030)
    return()
  endif()
  set(mirror ${CMAKE_BINARY_DIR}/gb18030)
  get_filename_component(folder ${dir} NAME)
  get_target_property(sources ${target} SOURCES)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  set(compiled)
  foreach(file IN LISTS sources headers)
    file(RELATIVE_PATH relative ${dir} ${file})
    if(relative MATCHES "^\\.\\./")  # a generated placeholder outside DIR stays as it is
      list(APPEND compiled ${file})
      continue()
    endif()
    set(copy ${mirror}/${folder}/${relative})
    set_property(GLOBAL APPEND PROPERTY PDK_GB18030_COPIES "${file}|${copy}")
    if(file MATCHES "\\.cpp$")
      list(APPEND compiled ${copy})
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${compiled})
  target_include_directories(${target} BEFORE PRIVATE ${mirror})
  add_dependencies(${target} gb18030_copies)
  # The GBK bytes in the literals are meant.
  target_compile_options(${target} PRIVATE -Wno-invalid-source-encoding)
endfunction()

# pdk_gbk_copy_rules(): the rules that make the copies, in one target every game library waits
# for. Called once, after the game's libraries, from another directory than theirs: the copies
# are made by this target alone, so the libraries that link each other wait for no other library.
function(pdk_gbk_copy_rules)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  find_program(ICONV_PROGRAM iconv REQUIRED)
  get_property(pairs GLOBAL PROPERTY PDK_GB18030_COPIES)
  set(copies)
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 file)
    list(GET pair 1 copy)
    add_custom_command(OUTPUT ${copy}
      COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/gb18030-copy.sh ${file} ${copy}
      DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/gb18030-copy.sh
      VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(gb18030_copies DEPENDS ${copies})
endfunction()
