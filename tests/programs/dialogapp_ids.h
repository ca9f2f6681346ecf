#pragma once
// Control ids of the driver's test dialog.
#define IDD_DIALOGAPP 100
#define IDC_ASK 1001
#define IDC_ANSWER 1002
#define IDC_OPTION 1003
#define IDC_NAME 1004
#define IDC_CHOICE 1005
#define IDC_LIST 1006
#define IDC_DISABLED 1007
