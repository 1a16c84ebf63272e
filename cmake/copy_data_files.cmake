# Copies the game's texts and settings (the files of SOURCE_DIR, data/) into the data folder TARGET_DIR.
# A text the checkout changed is copied again; the settings file, once there, is the player's (the Setup
# dialog and the options write it), so it is written only where none is yet.
file(GLOB files LIST_DIRECTORIES false "${SOURCE_DIR}/*")
file(MAKE_DIRECTORY "${TARGET_DIR}")
foreach(file ${files})
  get_filename_component(name "${file}" NAME)
  if(name STREQUAL "qvk.ini" AND EXISTS "${TARGET_DIR}/${name}")
    continue()
  endif()
  file(COPY_FILE "${file}" "${TARGET_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
