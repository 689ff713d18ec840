; Korvel's setup: installs for the current user alone, with no administrator rights asked for.
; The build passes with /D: VERSION (the project's one version number), EXE (the Korvel.exe to
; install), ICON (the program's icon) and OUTFILE (the setup to write).
Unicode true
; 64-bit, as Korvel is: a 32-bit setup would not run where only 64-bit Windows programs do.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvel"
; A command of its own beside the user's default program for .as files, which it leaves alone.
!define AS_COMMAND_KEY "Software\Classes\SystemFileAssociations\.as\shell\Korvel"
!define SETTINGS_KEY "Software\Wendrik"

Name "Korvel ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Korvel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Korvel ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Korvel"
VIAddVersionKey /LANG=1033 "FileDescription" "Korvel Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "Wendrik"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) Wendrik"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\Korvel.exe"

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
; Without it the page's header has no title.
!define MUI_PAGE_HEADER_TEXT "Choose Components"
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; The settings under ${SETTINGS_KEY} are the user's: installing, over an older version or not,
; never touches them.
Section "Korvel" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "/oname=Korvel.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Korvel.lnk" "$INSTDIR\Korvel.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Korvel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Wendrik"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Korvel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; An earlier install's command goes unless the next section puts it back.
  DeleteRegKey HKCU "${AS_COMMAND_KEY}"
SectionEnd

Section '"Compile with Korvel" command for .as files' SectionAsCommand
  WriteRegStr HKCU "${AS_COMMAND_KEY}" "" "Compile with Korvel"
  WriteRegStr HKCU "${AS_COMMAND_KEY}" "Icon" "$INSTDIR\Korvel.exe,0"
  WriteRegStr HKCU "${AS_COMMAND_KEY}\command" "" '"$INSTDIR\Korvel.exe" "%1"'
SectionEnd

Section "un.Korvel" SectionUninstallProgram
  SectionIn RO
  ; A running Korvel keeps its file: nothing goes until it has quit, so that no half-removed
  ; install is left without its entry.
  try_program:
  ClearErrors
  Delete "$INSTDIR\Korvel.exe"
  ${If} ${Errors}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Korvel is running. Quit it, then click Retry." /SD IDCANCEL IDRETRY try_program
    Abort "Korvel is running: nothing was uninstalled."
  ${EndIf}
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Korvel.lnk"
  DeleteRegKey HKCU "${AS_COMMAND_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Classes\SystemFileAssociations\.as\shell"
  DeleteRegKey /ifempty HKCU "Software\Classes\SystemFileAssociations\.as"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Unticked unless the user ticks it, so a silent uninstall keeps the settings.
Section /o "un.Also remove my settings" SectionUninstallSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd
