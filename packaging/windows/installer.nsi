; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
; The trainer's installer for 64-bit Windows, made with NSIS by build.sh. It installs for every
; user of the PC under Program Files, adds a Start-menu shortcut (and, if chosen, one on the
; desktop) that starts the program in its own folder, where its data files lie, Start-menu
; shortcuts to the check of the task files and to the teacher's guide, and registers
; an uninstaller in the system's list of programs. /S installs or uninstalls without a window,
; for setting up a whole computer lab by script; /DESKTOP adds the desktop shortcut there too.
;
; build.sh passes: VERSION, OUTFILE, and INSTALL_FILES and UNINSTALL_FILES (the File and
; Delete lines for the contents of the folder that becomes the install folder).

; A 64-bit installer for the 64-bit program: 32-bit Windows cannot start either.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "MUI2.nsh"
!include "Sections.nsh"

!define PRODUCT "Битовичок"
!define CHECK_SHORTCUT "Проверка файлов заданий"
!define GUIDE_SHORTCUT "Руководство учителя"
!define DATA_TIMES "$INSTDIR\data-files.ini"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bitovichok"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Bitovichok"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы «${PRODUCT}»"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 Команда Битовичка, GNU GPL 3 или более поздняя"

!define MUI_ICON "${__FILEDIR__}/../../app/windows/bitovichok.ico"
!define MUI_UNICON "${__FILEDIR__}/../../app/windows/bitovichok.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\bitovichok.exe"

; The licence comes first. The GPL asks nothing of whoever only installs and uses the program,
; so the page informs and goes on with Next instead of asking to accept it.
!define MUI_LICENSEPAGE_BUTTON "Далее >"
!define MUI_LICENSEPAGE_TEXT_TOP "Лицензия: GNU GPL версии 3 или более поздней."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Принимать лицензию для установки и работы с программой не нужно: её условия касаются того, кто передаёт или изменяет программу. Текст лицензии лежит в папке программы в файле LICENSE.txt."
!insertmacro MUI_PAGE_LICENSE "${__FILEDIR__}/../../LICENSE"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

; Sets $0 to "changed" when the folder holds the data file NAME with another time than the one
; the last installation noted for it: the teacher has saved it since. The installer gives every
; file it installs the time it carries in the installer and notes that time for a data file.
!macro CheckDataFile NAME
    StrCpy $0 "unchanged"
    ${If} ${FileExists} "$INSTDIR\${NAME}"
        GetFileTime "$INSTDIR\${NAME}" $1 $2
        ReadINIStr $3 "${DATA_TIMES}" "${NAME}" "time"
        ${If} "$3" != "$1 $2"
            StrCpy $0 "changed"
        ${EndIf}
    ${EndIf}
!macroend

; A data file is installed unless the teacher has changed the one in the folder: the teacher's
; file is kept, the new one is left beside it as NAME.new.
!macro DataFile NAME SOURCE
    !insertmacro CheckDataFile "${NAME}"
    ${If} $0 == "changed"
        DetailPrint "Файл ${NAME} изменён, он сохранён; новый записан как ${NAME}.new"
        File "/oname=${NAME}.new" "${SOURCE}"
    ${Else}
        File "/oname=${NAME}" "${SOURCE}"
        GetFileTime "$INSTDIR\${NAME}" $1 $2
        WriteINIStr "${DATA_TIMES}" "${NAME}" "time" "$1 $2"
    ${EndIf}
!macroend

; The uninstaller removes a data file the teacher left unchanged and keeps a changed one, with
; the folder around it, where a later installation finds it and keeps it.
!macro RemoveDataFile NAME
    !insertmacro CheckDataFile "${NAME}"
    ${If} $0 == "changed"
        DetailPrint "Файл ${NAME} изменён, он оставлен в папке программы"
    ${Else}
        Delete "$INSTDIR\${NAME}"
    ${EndIf}
!macroend

Section "Программа" ProgramSection
    SectionIn RO
    !include "${INSTALL_FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The shortcuts' working folder is the output folder, the program's own: the trainer and
    ; the check of the task files read the data files from their working folder.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\bitovichok.exe"
    CreateShortcut "$SMPROGRAMS\${CHECK_SHORTCUT}.lnk" "$INSTDIR\bitovichok-check.exe"
    CreateShortcut "$SMPROGRAMS\${GUIDE_SHORTCUT}.lnk" "$INSTDIR\teacher-guide.html"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bitovichok.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "Ярлык на рабочем столе" DesktopSection
    SetOutPath "$INSTDIR"
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\bitovichok.exe"
SectionEnd

Function .onInit
    SetRegView 64
    SetShellVarContext all
    ; /DESKTOP adds the desktop shortcut, also in a silent installation.
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/DESKTOP" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${DesktopSection}
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${CHECK_SHORTCUT}.lnk"
    Delete "$SMPROGRAMS\${GUIDE_SHORTCUT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"
    ; Only the files the installer put there, so that nothing else in a folder the
    ; administrator chose is touched; the data files the teacher changed stay.
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\*.new"
    Delete "${DATA_TIMES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
