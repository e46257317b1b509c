# Precompiled headers: the standard, Qt and GoogleTest headers that nearly every unit includes are
# parsed once per build instead of once per unit, which is most of a unit's compile time on a
# machine with few cores.
#
# Three holders build one header each, from the narrowest set of libraries that can compile it:
# the standard library with Qt Core, that with Qt Widgets, and that with GoogleTest. Qt Test stays
# out: its headers read the test's own folder from a macro that differs in every test program.
# Every other target reuses the widest one its own links allow, so the program builds three
# precompiled headers, not one per target, and a unit never includes a header its target could
# not reach. GCC takes a precompiled header only when it was built with the same options; where it
# refuses one (-Winvalid-pch says so) it reads the listed headers instead, so a mismatch costs time,
# never a wrong build.
#
# The add-in's targets keep no precompiled header: they hide their symbols by default, and a header
# parsed under other visibility rules would change what the library exports.

set(ZQV_PCH_BASE
  <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <stdexcept> <string>
  <utility> <vector>
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QMap> <QObject> <QPointer> <QRegularExpression> <QSet> <QString> <QStringList> <QVariant>)
set(ZQV_PCH_UI ${ZQV_PCH_BASE}
  <QApplication> <QComboBox> <QFont> <QIcon> <QKeyEvent> <QLineEdit> <QMdiArea> <QMdiSubWindow>
  <QPainter> <QPixmap> <QPushButton> <QScrollBar> <QTabWidget> <QTreeWidget> <QWidget>)
set(ZQV_PCH_PRUEBAS ${ZQV_PCH_UI} <QTemporaryDir> <gtest/gtest.h>)

option(ZQV_PRECOMPILADOS "Build with precompiled headers" ON)

# The libraries a target reaches through its links, its own targets followed to the end.
function(_zqv_alcance target salida)
  set(pendientes ${target})
  set(vistos)
  while(pendientes)
    list(POP_FRONT pendientes actual)
    if(actual IN_LIST vistos)
      continue()
    endif()
    list(APPEND vistos ${actual})
    if(NOT TARGET ${actual})
      continue()
    endif()
    get_target_property(importado ${actual} IMPORTED)
    set(enlaces)
    if(NOT importado)
      get_target_property(propios ${actual} LINK_LIBRARIES)
      if(propios)
        list(APPEND enlaces ${propios})
      endif()
    endif()
    get_target_property(interfaz ${actual} INTERFACE_LINK_LIBRARIES)
    if(interfaz)
      list(APPEND enlaces ${interfaz})
    endif()
    foreach(e IN LISTS enlaces)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" e "${e}")
      if(e MATCHES "^\\$<" OR e STREQUAL "")
        continue()
      endif()
      list(APPEND pendientes ${e})
    endforeach()
  endwhile()
  set(${salida} ${vistos} PARENT_SCOPE)
endfunction()

function(_zqv_objetivos carpeta salida)
  get_property(propios DIRECTORY ${carpeta} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subcarpetas DIRECTORY ${carpeta} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subcarpetas)
    _zqv_objetivos(${sub} deeper)
    list(APPEND propios ${deeper})
  endforeach()
  set(${salida} ${propios} PARENT_SCOPE)
endfunction()

# Called once, after every folder has declared its targets.
function(zqv_precompila)
  if(NOT ZQV_PRECOMPILADOS)
    return()
  endif()
  set(fuente ${CMAKE_SOURCE_DIR}/cmake/precompilado/vacio.cpp)
  add_library(zqv_pch_base STATIC ${fuente})
  target_link_libraries(zqv_pch_base PRIVATE Qt6::Core)
  target_precompile_headers(zqv_pch_base PRIVATE ${ZQV_PCH_BASE})
  add_library(zqv_pch_ui STATIC ${fuente})
  target_link_libraries(zqv_pch_ui PRIVATE Qt6::Widgets)
  target_precompile_headers(zqv_pch_ui PRIVATE ${ZQV_PCH_UI})
  set(holders zqv_pch_base zqv_pch_ui)
  if(TARGET GTest::gtest)
    add_library(zqv_pch_pruebas STATIC ${fuente})
    target_link_libraries(zqv_pch_pruebas PRIVATE Qt6::Widgets GTest::gtest)
    target_precompile_headers(zqv_pch_pruebas PRIVATE ${ZQV_PCH_PRUEBAS})
    # Only the tests' own units use it, and they are compiled with other options than the
    # libraries: a header built with the libraries' -O2 would not be taken at their -O0.
    target_compile_options(zqv_pch_pruebas PRIVATE ${ZQV_OPCIONES_PRUEBAS})
    list(APPEND holders zqv_pch_pruebas)
  endif()
  foreach(h IN LISTS holders)
    set_target_properties(${h} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endforeach()

  _zqv_objetivos(${CMAKE_SOURCE_DIR} objetivos)
  foreach(t IN LISTS objetivos)
    if(t MATCHES "^zqv_pch_")
      continue()
    endif()
    get_target_property(tipo ${t} TYPE)
    if(NOT tipo MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(visibilidad ${t} CXX_VISIBILITY_PRESET)
    if(visibilidad STREQUAL "hidden")
      continue()
    endif()
    _zqv_alcance(${t} alcance)
    get_target_property(carpeta ${t} SOURCE_DIR)
    string(FIND "${carpeta}/" "${CMAKE_SOURCE_DIR}/tests/" en_pruebas)
    if("GTest::gtest" IN_LIST alcance AND "Qt6::Widgets" IN_LIST alcance)
      target_precompile_headers(${t} REUSE_FROM zqv_pch_pruebas)
    elseif(en_pruebas EQUAL 0)
      # Compiled with the tests' options, which only the tests' header was built with: the others
      # would be refused, unit by unit.
      continue()
    elseif("Qt6::Widgets" IN_LIST alcance)
      target_precompile_headers(${t} REUSE_FROM zqv_pch_ui)
    elseif("Qt6::Core" IN_LIST alcance)
      target_precompile_headers(${t} REUSE_FROM zqv_pch_base)
    endif()
  endforeach()
endfunction()
