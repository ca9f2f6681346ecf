/*
 * Resource ids of the chooser dialog and its controls.
 */
#pragma once
// Resource ids of the setup bootstrapper.

#define IDD_OFFICE_SELECTOR 103
#define IDI_SETUP 107

#define IDC_SELECTOR_ICON 4
// These ids must stay consecutive, because the code addresses button n as IDC_OFFICE_1 + n.
#define IDC_OFFICE_1 1011
#define IDC_OFFICE_2 1012
#define IDC_OFFICE_3 1013
#define IDC_OFFICE_4 1014
#define IDC_OFFICE_5 1015
#define IDC_SELECT_TEXT 1016
#define IDC_SPELLCHECKER_NAME 1017
#define IDC_OFFICE_GROUP 1018
