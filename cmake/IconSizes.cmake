# The program icon's rendered sizes, read from the one list that scripts/render-icons,
# the install rules and the programs share: resources/icon-sizes.
file(READ "${PROJECT_SOURCE_DIR}/resources/icon-sizes" brusko_icon_sizes_text)
string(STRIP "${brusko_icon_sizes_text}" brusko_icon_sizes_text)
string(REPLACE " " ";" BRUSKO_ICON_SIZES "${brusko_icon_sizes_text}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${PROJECT_SOURCE_DIR}/resources/icon-sizes")

# brusko_icon_png(<var> <size>): the path of one committed rendering.
function(brusko_icon_png var size)
  set(${var} "${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/brusko.png"
      PARENT_SCOPE)
endfunction()
