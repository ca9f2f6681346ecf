# tavelquin_add_test_msi(<target> OUTPUT <file.msi> NAME <product name>
#                        PRODUCT_CODE <{GUID}> [CONTACT <text>] [VERSION <a.b.c>]
#                        [ARCH x64|x86] [FOLDER <name>] [FILE <name>])
# Makes a small Windows Installer package with wixl for program tests: one file
# (FILE, default readme.txt) installed into "Program Files\FOLDER" (64-bit
# Program Files and registry view for x64, the default; WOW6432Node for x86).
# Installed, its Uninstall entry shows DisplayName = NAME, DisplayVersion =
# VERSION (default 1.0.0), Contact = CONTACT (empty without it) and
# UninstallString "MsiExec.exe /I<PRODUCT_CODE>" (REG_EXPAND_SZ). NAME must be Windows-1252
# text: wixl cannot write other product names.
set(TAVELQUIN_TEST_MSI_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../tools/testmsi/package.wxs)

function(tavelquin_add_test_msi target)
  cmake_parse_arguments(M "" "OUTPUT;NAME;PRODUCT_CODE;CONTACT;VERSION;ARCH;FOLDER;FILE" "" ${ARGN})
  foreach(required OUTPUT NAME PRODUCT_CODE)
    if(NOT M_${required})
      message(FATAL_ERROR "tavelquin_add_test_msi(${target}): ${required} is required")
    endif()
  endforeach()
  if(NOT M_VERSION)
    set(M_VERSION 1.0.0)
  endif()
  if(NOT M_ARCH)
    set(M_ARCH x64)
  endif()
  if(NOT M_FOLDER)
    set(M_FOLDER ${target})
  endif()
  if(NOT M_FILE)
    set(M_FILE readme.txt)
  endif()
  # The other codes follow from the product code, so a package made again is the same product.
  string(UUID upgrade_code NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8
         NAME "upgrade ${M_PRODUCT_CODE}" TYPE SHA1 UPPER)
  string(UUID component_code NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8
         NAME "component ${M_PRODUCT_CODE}" TYPE SHA1 UPPER)
  # wixl takes the file's path relative to where it runs.
  set(payload_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-payload)
  set(payload ${payload_dir}/${M_FILE})
  file(WRITE ${payload} "${M_NAME} ${M_VERSION}\n")
  set(defines -D Arch=${M_ARCH} -D "ProductCode=${M_PRODUCT_CODE}" -D "Name=${M_NAME}"
              -D Version=${M_VERSION} -D "UpgradeCode={${upgrade_code}}"
              -D "ComponentCode={${component_code}}" -D "Folder=${M_FOLDER}"
              -D "FileName=${M_FILE}" -D "Payload=${M_FILE}")
  if(DEFINED M_CONTACT)
    list(APPEND defines -D "Contact=${M_CONTACT}")
  endif()
  get_filename_component(output_dir ${M_OUTPUT} DIRECTORY)
  file(MAKE_DIRECTORY ${output_dir})
  add_custom_command(OUTPUT ${M_OUTPUT}
                     COMMAND wixl -a ${M_ARCH} -o ${M_OUTPUT} ${defines} ${TAVELQUIN_TEST_MSI_SOURCE}
                     WORKING_DIRECTORY ${payload_dir}
                     DEPENDS ${TAVELQUIN_TEST_MSI_SOURCE} ${payload}
                     COMMENT "Test package ${M_NAME}" VERBATIM)
  add_custom_target(${target} DEPENDS ${M_OUTPUT})
endfunction()
