; Setup of Mantlework: the configurator, the user details form, the help
; files, the release notes and, optionally, the demo skins.
;
; Built by setup/CMakeLists.txt, which passes the build's outputs:
;   TARGET (amd64-unicode or x86-unicode), VERSION, VERSION_QUAD, PRODUCT,
;   COMPANY, COPYRIGHT_YEAR, MWCONFIG, MWUSER, DOCS (help files and
;   readme.txt), ART (the program icon and the side picture), SKINS_NSH (the demo skin macros), OUTFILE.
;
; Silent use: MantleworkSetup.exe /S [/D=<folder>]. The uninstaller removes
; the files, shortcuts and registry values written here and nothing else;
; skins the user installed later stay unless the user agrees (never in
; silent mode).

Unicode true
Target ${TARGET}
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "${SKINS_NSH}"

; The programs read their install directory from here (per user).
!define SETTINGS_KEY "Software\Orrisoft\Mantlework\MW5.ini\Installed"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
!if ${TARGET} == "amd64-unicode"
  InstallDir "$PROGRAMFILES64\${PRODUCT}"
!else
  InstallDir "$PROGRAMFILES\${PRODUCT}"
!endif
; Installing again offers the folder of the installation already there.
InstallDirRegKey HKCU "${SETTINGS_KEY}" "Path"
RequestExecutionLevel admin
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) ${COPYRIGHT_YEAR} ${COMPANY} All rights reserved."

!define MUI_ICON "${ART}/mwconfig.ico"
!define MUI_UNICON "${ART}/mwconfig.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${ART}/setup-wizard.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${ART}/setup-wizard.bmp"
!define MUI_ABORTWARNING
!define MUI_DIRECTORYPAGE_TEXT_TOP "Setup will install ${PRODUCT} in the folder below.$\r$\nTo choose another folder, click Browse."
!define MUI_WELCOMEPAGE_TEXT "Setup will install ${PRODUCT} ${VERSION} on your computer.$\r$\n$\r$\n${PRODUCT} gives the windows of all your programs a new look, drawn from skins you choose.$\r$\n$\r$\nClick Next to continue."
!define MUI_FINISHPAGE_RUN "$INSTDIR\MWConfig.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT} Configuration"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\readme.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show the release notes"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The program files, in one list for installing and removing.
!macro ProgramFiles action
  !insertmacro ${action} "${MWCONFIG}" "MWConfig.exe"
  !insertmacro ${action} "${MWUSER}" "MWUser.exe"
  !insertmacro ${action} "${DOCS}/readme.txt" "readme.txt"
  !insertmacro ${action} "${DOCS}/mw.chm" "mw.chm"
  !insertmacro ${action} "${DOCS}/mwconfig.chm" "mwconfig.chm"
  !insertmacro ${action} "${DOCS}/mwconfig1.chm" "mwconfig1.chm"
  !insertmacro ${action} "${DOCS}/mwconfig2.chm" "mwconfig2.chm"
  !insertmacro ${action} "${DOCS}/mwconfig3.chm" "mwconfig3.chm"
  !insertmacro ${action} "${DOCS}/mwconfig4.chm" "mwconfig4.chm"
  !insertmacro ${action} "${DOCS}/mwconfig5.chm" "mwconfig5.chm"
!macroend
!macro InstallFile source name
  File "/oname=${name}" "${source}"
!macroend
!macro RemoveFile source name
  Delete "$INSTDIR\${name}"
!macroend

; The Start-menu shortcuts, in one list for creating and removing.
!macro Shortcuts action
  !insertmacro ${action} "${PRODUCT} Configuration" "$INSTDIR\MWConfig.exe"
  !insertmacro ${action} "${PRODUCT} Help" "$INSTDIR\mw.chm"
  !insertmacro ${action} "Release Notes" "$INSTDIR\readme.txt"
  !insertmacro ${action} "Uninstall ${PRODUCT}" "$INSTDIR\Uninstall.exe"
!macroend
!macro CreateShortcut title target
  CreateShortcut "${MENU_FOLDER}\${title}.lnk" "${target}"
!macroend
!macro RemoveShortcut title target
  Delete "${MENU_FOLDER}\${title}.lnk"
!macroend

; The 64-bit package registers itself in the 64-bit view of the registry.
!macro UseNativeRegistryView
  !if ${TARGET} == "amd64-unicode"
    SetRegView 64
  !endif
!macroend

Section "${PRODUCT}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  !insertmacro ProgramFiles InstallFile
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; Only the install folder is written; the user's settings beside it are
  ; left as they are, so that installing again keeps them.
  WriteRegStr HKCU "${SETTINGS_KEY}" "Path" "$INSTDIR"

  SetShellVarContext all
  CreateDirectory "${MENU_FOLDER}"
  !insertmacro Shortcuts CreateShortcut

  !insertmacro UseNativeRegistryView
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\MWConfig.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Demo skins" SecSkins
  !insertmacro InstallDemoSkins
SectionEnd

; The size shown in Add or Remove Programs, once every section has run.
Section "-Size"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  !insertmacro UseNativeRegistryView
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "The configuration program, the user details form, the help files and the release notes."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecSkins} "Fifteen skins to start with. Skins you install later are kept separately."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; True when $INSTDIR still holds a skin folder (one with a .uis file) after
; setup's own files are gone: a skin the user installed.
Function un.HasUserSkins
  StrCpy $R1 0
  FindFirst $R2 $R3 "$INSTDIR\*"
  ${DoWhile} $R3 != ""
    ${If} $R3 != "."
    ${AndIf} $R3 != ".."
    ${AndIf} ${FileExists} "$INSTDIR\$R3\*.uis"
      StrCpy $R1 1
      ${Break}
    ${EndIf}
    FindNext $R2 $R3
  ${Loop}
  FindClose $R2
FunctionEnd

; Removes every skin folder left in $INSTDIR, and only those.
Function un.RemoveUserSkins
  FindFirst $R2 $R3 "$INSTDIR\*"
  ${DoWhile} $R3 != ""
    ${If} $R3 != "."
    ${AndIf} $R3 != ".."
    ${AndIf} ${FileExists} "$INSTDIR\$R3\*.uis"
      RMDir /r "$INSTDIR\$R3"
    ${EndIf}
    FindNext $R2 $R3
  ${Loop}
  FindClose $R2
FunctionEnd

Section "Uninstall"
  !insertmacro ProgramFiles RemoveFile
  !insertmacro RemoveDemoSkins
  Delete "$INSTDIR\Uninstall.exe"

  Call un.HasUserSkins
  ${If} $R1 == 1
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
      "The ${PRODUCT} folder still holds skins that you installed yourself.$\r$\n$\r$\nRemove these skins as well?" \
      /SD IDNO IDNO keep_skins
    Call un.RemoveUserSkins
    keep_skins:
  ${EndIf}
  ; Removed only when nothing else is left in it.
  RMDir "$INSTDIR"

  SetShellVarContext all
  !insertmacro Shortcuts RemoveShortcut
  RMDir "${MENU_FOLDER}"

  ; The install folder value, and its keys only when nothing else is in
  ; them: the user's settings stay for a later installation.
  DeleteRegValue HKCU "${SETTINGS_KEY}" "Path"
  DeleteRegKey /ifempty HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Orrisoft\Mantlework\MW5.ini"
  DeleteRegKey /ifempty HKCU "Software\Orrisoft\Mantlework"
  DeleteRegKey /ifempty HKCU "Software\Orrisoft"

  !insertmacro UseNativeRegistryView
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
