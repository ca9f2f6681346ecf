// Resource ids of the options program, shared by Verbaconf.rc and the code.
// Plain #defines only: windres reads this file too.
#pragma once

#define IDC_VERBACONF 111  // the menu and the accelerator table
#define IDM_ABOUT 104
#define IDM_EXIT 105
#define IDI_VERBACONF 107
#define IDI_SMALL 108

#define IDD_OPTIONS 130

#define IDB_LOGO 141
#define IDB_BANNER 142
#define IDR_LOGO_PNG 143

#define IDC_LATIN_KEYBOARD 1000
#define IDC_GREEK_KEYBOARD 1001
#define IDC_LIGATURE 1011
#define IDC_CLASSICAL_AE 1012
#define IDC_MEDIEVAL_E 1013
#define IDC_DISTINGUISH_UV 1015
#define IDC_ONLY_V 1017
#define IDC_DISTINGUISH_IJ 1019
#define IDC_TI_CI 1021
#define IDC_IGNORE_DIACRITICS 1023
#define IDC_WEBSITE_LINK 1029
#define IDC_INSTRUCTIONS_LINK 1030
#define IDC_VERSION 1034
#define IDC_SAMPLE 1035
#define IDC_LAYOUT 1036

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
