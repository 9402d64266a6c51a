# `cmake --install build --prefix FOLDER` makes FOLDER a complete program folder.

install(TARGETS mabri-editor RUNTIME DESTINATION .)

# The starter data must never replace a designer's levels, template or tiles.
install(CODE "set(starter [[${STARTER_FOLDER}]])")
install(CODE [[
    get_filename_component(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    set(has_data FALSE)
    foreach(name ETAPY Etapy etapy PLIKI Pliki pliki OBIEKTY Obiekty obiekty)
        if(EXISTS "${folder}/${name}")
            set(has_data TRUE)
        endif()
    endforeach()
    if(has_data)
        message(STATUS "Keeping the data in ${folder}")
    else()
        file(INSTALL "${starter}/" DESTINATION "${CMAKE_INSTALL_PREFIX}")
    endif()
]])

if(WIN32)
    install(CODE [[
        execute_process(
            COMMAND "$<TARGET_FILE:Qt6::windeployqt>" --no-translations --compiler-runtime
                    "${folder}/$<TARGET_FILE_NAME:mabri-editor>"
            COMMAND_ERROR_IS_FATAL ANY)
    ]])
endif()
