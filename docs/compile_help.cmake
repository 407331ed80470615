# Compiles one help file from a folder of HTML pages and the shared style
# sheet. Run by the build as
#   cmake -DSOURCE=<page folder> -DSTYLE=<help.css> -DSTAGE=<work folder>
#         -DOUTPUT=<name.chm> -DCHMCMD=<chmcmd> -P compile_help.cmake
# The contents list holds every page, index.html first, under its <title>.
cmake_minimum_required(VERSION 3.20)
get_filename_component(name ${OUTPUT} NAME)
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(GLOB pages RELATIVE ${SOURCE} ${SOURCE}/*.html)
list(SORT pages)
list(REMOVE_ITEM pages index.html)
list(PREPEND pages index.html)

set(files "help.css\n")
set(entries "")
foreach(page ${pages})
  file(READ ${SOURCE}/${page} html)
  if(NOT html MATCHES "<title>([^<]*)</title>")
    message(FATAL_ERROR "${SOURCE}/${page} has no <title>")
  endif()
  set(title ${CMAKE_MATCH_1})
  if(page STREQUAL "index.html")
    set(main_title ${title})
  endif()
  configure_file(${SOURCE}/${page} ${STAGE}/${page} COPYONLY)
  string(APPEND files "${page}\n")
  string(APPEND entries "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${title}\">"
                        "<param name=\"Local\" value=\"${page}\"></OBJECT>\n")
endforeach()
configure_file(${STYLE} ${STAGE}/help.css COPYONLY)

file(WRITE ${STAGE}/contents.hhc
  "<HTML><HEAD></HEAD><BODY>\n<OBJECT type=\"text/site properties\"></OBJECT>\n<UL>\n${entries}</UL>\n</BODY></HTML>\n")
file(WRITE ${STAGE}/project.hhp "[OPTIONS]
Compatibility=1.1 or later
Compiled file=${name}
Contents file=contents.hhc
Default topic=index.html
Display compile progress=No
Language=0x409 English (United States)
Title=${main_title}

[FILES]
${files}")

execute_process(COMMAND ${CHMCMD} --no-html-scan project.hhp WORKING_DIRECTORY ${STAGE}
                RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(failed OR NOT EXISTS ${STAGE}/${name})
  message(FATAL_ERROR "chmcmd could not compile ${name}:\n${log}")
endif()
configure_file(${STAGE}/${name} ${OUTPUT} COPYONLY)
