/*
 * Holds the integer ids that name the window's resources, the calculator form's controls and the
 * menu and key commands, plus the accessor for the resource table that uses them. The file, new,
 * save, about and exit commands take the platform's own command values, so those commands match
 * the ones the platform sends.
 */
#pragma once

// Resource and control ids of the window, the form and the About box.

#include "platform/cmd_target.h"
#include "platform/resources.h"

inline constexpr int IDR_MAINFRAME = 1;  // menu, accelerators, document string, icon, bitmap
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_PENDRA_FORM = 101;

// These ids are given to the form's controls. Its labels use -1 and take no id.
inline constexpr int IDC_CHALLENGE = 1000;
inline constexpr int IDC_METHOD = 1001;
inline constexpr int IDC_PASSWORD = 1002;
inline constexpr int IDC_CALCULATE = 1003;
inline constexpr int IDC_RESULT = 1004;
inline constexpr int IDC_COPY = 1005;
inline constexpr int IDC_NOTE = 1006;

inline constexpr int ID_FILE_NEW = platform::cmd::kFileNew;
inline constexpr int ID_FILE_OPEN = platform::cmd::kFileOpen;
inline constexpr int ID_FILE_SAVE = platform::cmd::kFileSave;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
// The Options commands also key their status prompts in the resource table's strings.
inline constexpr int ID_OPTIONS_SHA1_RFC_ORDER = 32771;
inline constexpr int ID_OPTIONS_REMEMBER_SEEDS = 32772;
inline constexpr int ID_OPTIONS_FORGET_SEEDS = 32773;
inline constexpr int ID_OPTIONS_EXPORT_SEEDS = 32774;
inline constexpr int ID_OPTIONS_IMPORT_SEEDS = 32775;
inline constexpr int ID_APP_ABOUT = platform::cmd::kAppAbout;
inline constexpr int ID_APP_EXIT = platform::cmd::kAppExit;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;

/** The window's resources: menu, accelerators, strings, templates, pictures. */
const platform::ResourceTable& QuilletResources();
