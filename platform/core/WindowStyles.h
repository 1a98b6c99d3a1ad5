// The window, dialog and control style bits that dialog templates carry, with the numeric values
// of the Windows headers, so that a style word means the same in the resource script, in the
// compiled templates and in the GUI layer that builds the controls.
//
// The constants come from one list, which also gives the resource compiler their names.
#pragma once

#include "platform/core/AfxTypes.h"

// X(name, value); a value may use names listed before it.
#define CORVA_WINDOW_STYLES(X)                                                            \
    /* windows */                                                                         \
    X(WS_OVERLAPPED, 0x00000000) X(WS_POPUP, 0x80000000) X(WS_CHILD, 0x40000000)          \
    X(WS_MINIMIZE, 0x20000000) X(WS_VISIBLE, 0x10000000) X(WS_DISABLED, 0x08000000)       \
    X(WS_CLIPSIBLINGS, 0x04000000) X(WS_CLIPCHILDREN, 0x02000000)                         \
    X(WS_MAXIMIZE, 0x01000000) X(WS_CAPTION, 0x00C00000) X(WS_BORDER, 0x00800000)         \
    X(WS_DLGFRAME, 0x00400000) X(WS_VSCROLL, 0x00200000) X(WS_HSCROLL, 0x00100000)        \
    X(WS_SYSMENU, 0x00080000) X(WS_THICKFRAME, 0x00040000) X(WS_GROUP, 0x00020000)        \
    X(WS_TABSTOP, 0x00010000) X(WS_MINIMIZEBOX, 0x00020000) X(WS_MAXIMIZEBOX, 0x00010000) \
    X(WS_TILED, WS_OVERLAPPED) X(WS_ICONIC, WS_MINIMIZE) X(WS_SIZEBOX, WS_THICKFRAME)     \
    X(WS_CHILDWINDOW, WS_CHILD)                                                           \
    X(WS_OVERLAPPEDWINDOW,                                                                \
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX) \
    X(WS_POPUPWINDOW, WS_POPUP | WS_BORDER | WS_SYSMENU)                                  \
    /* extended window styles */                                                          \
    X(WS_EX_DLGMODALFRAME, 0x00000001) X(WS_EX_NOPARENTNOTIFY, 0x00000004)                \
    X(WS_EX_TOPMOST, 0x00000008) X(WS_EX_ACCEPTFILES, 0x00000010)                         \
    X(WS_EX_TRANSPARENT, 0x00000020) X(WS_EX_MDICHILD, 0x00000040)                        \
    X(WS_EX_TOOLWINDOW, 0x00000080) X(WS_EX_WINDOWEDGE, 0x00000100)                       \
    X(WS_EX_CLIENTEDGE, 0x00000200) X(WS_EX_CONTEXTHELP, 0x00000400)                      \
    X(WS_EX_LEFT, 0x00000000) X(WS_EX_RIGHT, 0x00001000) X(WS_EX_LTRREADING, 0x00000000)  \
    X(WS_EX_RTLREADING, 0x00002000) X(WS_EX_RIGHTSCROLLBAR, 0x00000000)                   \
    X(WS_EX_LEFTSCROLLBAR, 0x00004000) X(WS_EX_CONTROLPARENT, 0x00010000)                 \
    X(WS_EX_STATICEDGE, 0x00020000) X(WS_EX_APPWINDOW, 0x00040000)                        \
    X(WS_EX_LAYERED, 0x00080000) X(WS_EX_NOINHERITLAYOUT, 0x00100000)                     \
    X(WS_EX_LAYOUTRTL, 0x00400000) X(WS_EX_COMPOSITED, 0x02000000)                        \
    X(WS_EX_NOACTIVATE, 0x08000000)                                                       \
    X(WS_EX_OVERLAPPEDWINDOW, WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)                        \
    X(WS_EX_PALETTEWINDOW, WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST)           \
    /* dialogs */                                                                         \
    X(DS_ABSALIGN, 0x0001) X(DS_SYSMODAL, 0x0002) X(DS_3DLOOK, 0x0004)                    \
    X(DS_FIXEDSYS, 0x0008) X(DS_NOFAILCREATE, 0x0010) X(DS_LOCALEDIT, 0x0020)             \
    X(DS_SETFONT, 0x0040) X(DS_MODALFRAME, 0x0080) X(DS_NOIDLEMSG, 0x0100)                \
    X(DS_SETFOREGROUND, 0x0200) X(DS_CONTROL, 0x0400) X(DS_CENTER, 0x0800)                \
    X(DS_CENTERMOUSE, 0x1000) X(DS_CONTEXTHELP, 0x2000)                                   \
    X(DS_SHELLFONT, DS_SETFONT | DS_FIXEDSYS)                                             \
    /* buttons: the low four bits are the kind */                                         \
    X(BS_PUSHBUTTON, 0x0) X(BS_DEFPUSHBUTTON, 0x1) X(BS_CHECKBOX, 0x2)                    \
    X(BS_AUTOCHECKBOX, 0x3) X(BS_RADIOBUTTON, 0x4) X(BS_3STATE, 0x5)                      \
    X(BS_AUTO3STATE, 0x6) X(BS_GROUPBOX, 0x7) X(BS_USERBUTTON, 0x8)                       \
    X(BS_AUTORADIOBUTTON, 0x9) X(BS_PUSHBOX, 0xA) X(BS_OWNERDRAW, 0xB)                    \
    X(BS_TYPEMASK, 0xF) X(BS_LEFTTEXT, 0x20) X(BS_RIGHTBUTTON, BS_LEFTTEXT)               \
    X(BS_TEXT, 0x0) X(BS_ICON, 0x40) X(BS_BITMAP, 0x80) X(BS_LEFT, 0x100)                 \
    X(BS_RIGHT, 0x200) X(BS_CENTER, 0x300) X(BS_TOP, 0x400) X(BS_BOTTOM, 0x800)           \
    X(BS_VCENTER, 0xC00) X(BS_PUSHLIKE, 0x1000) X(BS_MULTILINE, 0x2000)                   \
    X(BS_NOTIFY, 0x4000) X(BS_FLAT, 0x8000)                                               \
    /* edits */                                                                           \
    X(ES_LEFT, 0x0) X(ES_CENTER, 0x1) X(ES_RIGHT, 0x2) X(ES_MULTILINE, 0x4)               \
    X(ES_UPPERCASE, 0x8) X(ES_LOWERCASE, 0x10) X(ES_PASSWORD, 0x20)                       \
    X(ES_AUTOVSCROLL, 0x40) X(ES_AUTOHSCROLL, 0x80) X(ES_NOHIDESEL, 0x100)                \
    X(ES_OEMCONVERT, 0x400) X(ES_READONLY, 0x800) X(ES_WANTRETURN, 0x1000)                \
    X(ES_NUMBER, 0x2000)                                                                  \
    /* rich edits (besides the edit styles) */                                            \
    X(ES_NOOLEDRAGDROP, 0x8) X(ES_DISABLENOSCROLL, 0x2000) X(ES_SUNKEN, 0x4000)           \
    X(ES_SAVESEL, 0x8000) X(ES_SELFIME, 0x00040000) X(ES_NOIME, 0x00080000)               \
    X(ES_VERTICAL, 0x00400000) X(ES_SELECTIONBAR, 0x01000000)                             \
    /* statics: the low five bits are the kind */                                         \
    X(SS_LEFT, 0x0) X(SS_CENTER, 0x1) X(SS_RIGHT, 0x2) X(SS_ICON, 0x3)                    \
    X(SS_BLACKRECT, 0x4) X(SS_GRAYRECT, 0x5) X(SS_WHITERECT, 0x6)                         \
    X(SS_BLACKFRAME, 0x7) X(SS_GRAYFRAME, 0x8) X(SS_WHITEFRAME, 0x9)                      \
    X(SS_USERITEM, 0xA) X(SS_SIMPLE, 0xB) X(SS_LEFTNOWORDWRAP, 0xC)                       \
    X(SS_OWNERDRAW, 0xD) X(SS_BITMAP, 0xE) X(SS_ENHMETAFILE, 0xF)                         \
    X(SS_ETCHEDHORZ, 0x10) X(SS_ETCHEDVERT, 0x11) X(SS_ETCHEDFRAME, 0x12)                 \
    X(SS_TYPEMASK, 0x1F) X(SS_REALSIZECONTROL, 0x40) X(SS_NOPREFIX, 0x80)                 \
    X(SS_NOTIFY, 0x100) X(SS_CENTERIMAGE, 0x200) X(SS_RIGHTJUST, 0x400)                   \
    X(SS_REALSIZEIMAGE, 0x800) X(SS_SUNKEN, 0x1000) X(SS_EDITCONTROL, 0x2000)             \
    X(SS_ENDELLIPSIS, 0x4000) X(SS_PATHELLIPSIS, 0x8000) X(SS_WORDELLIPSIS, 0xC000)       \
    X(SS_ELLIPSISMASK, 0xC000)                                                            \
    /* combo boxes */                                                                     \
    X(CBS_SIMPLE, 0x1) X(CBS_DROPDOWN, 0x2) X(CBS_DROPDOWNLIST, 0x3)                      \
    X(CBS_OWNERDRAWFIXED, 0x10) X(CBS_OWNERDRAWVARIABLE, 0x20) X(CBS_AUTOHSCROLL, 0x40)   \
    X(CBS_OEMCONVERT, 0x80) X(CBS_SORT, 0x100) X(CBS_HASSTRINGS, 0x200)                   \
    X(CBS_NOINTEGRALHEIGHT, 0x400) X(CBS_DISABLENOSCROLL, 0x800)                          \
    X(CBS_UPPERCASE, 0x2000) X(CBS_LOWERCASE, 0x4000)                                     \
    /* list boxes */                                                                      \
    X(LBS_NOTIFY, 0x1) X(LBS_SORT, 0x2) X(LBS_NOREDRAW, 0x4) X(LBS_MULTIPLESEL, 0x8)      \
    X(LBS_OWNERDRAWFIXED, 0x10) X(LBS_OWNERDRAWVARIABLE, 0x20) X(LBS_HASSTRINGS, 0x40)    \
    X(LBS_USETABSTOPS, 0x80) X(LBS_NOINTEGRALHEIGHT, 0x100) X(LBS_MULTICOLUMN, 0x200)     \
    X(LBS_WANTKEYBOARDINPUT, 0x400) X(LBS_EXTENDEDSEL, 0x800)                             \
    X(LBS_DISABLENOSCROLL, 0x1000) X(LBS_NODATA, 0x2000) X(LBS_NOSEL, 0x4000)             \
    X(LBS_COMBOBOX, 0x8000)                                                               \
    X(LBS_STANDARD, LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)                       \
    /* list views: the low two bits are the view */                                       \
    X(LVS_ICON, 0x0) X(LVS_REPORT, 0x1) X(LVS_SMALLICON, 0x2) X(LVS_LIST, 0x3)            \
    X(LVS_TYPEMASK, 0x3) X(LVS_SINGLESEL, 0x4) X(LVS_SHOWSELALWAYS, 0x8)                  \
    X(LVS_SORTASCENDING, 0x10) X(LVS_SORTDESCENDING, 0x20) X(LVS_SHAREIMAGELISTS, 0x40)   \
    X(LVS_NOLABELWRAP, 0x80) X(LVS_AUTOARRANGE, 0x100) X(LVS_EDITLABELS, 0x200)           \
    X(LVS_OWNERDRAWFIXED, 0x400) X(LVS_ALIGNTOP, 0x0) X(LVS_ALIGNLEFT, 0x800)             \
    X(LVS_OWNERDATA, 0x1000) X(LVS_NOSCROLL, 0x2000) X(LVS_NOCOLUMNHEADER, 0x4000)        \
    X(LVS_NOSORTHEADER, 0x8000)                                                           \
    /* tree views */                                                                      \
    X(TVS_HASBUTTONS, 0x1) X(TVS_HASLINES, 0x2) X(TVS_LINESATROOT, 0x4)                   \
    X(TVS_EDITLABELS, 0x8) X(TVS_DISABLEDRAGDROP, 0x10) X(TVS_SHOWSELALWAYS, 0x20)        \
    X(TVS_RTLREADING, 0x40) X(TVS_NOTOOLTIPS, 0x80) X(TVS_CHECKBOXES, 0x100)              \
    X(TVS_TRACKSELECT, 0x200) X(TVS_SINGLEEXPAND, 0x400) X(TVS_INFOTIP, 0x800)            \
    X(TVS_FULLROWSELECT, 0x1000) X(TVS_NOSCROLL, 0x2000) X(TVS_NONEVENHEIGHT, 0x4000)     \
    X(TVS_NOHSCROLL, 0x8000)                                                              \
    /* tab controls */                                                                    \
    X(TCS_TABS, 0x0) X(TCS_SINGLELINE, 0x0) X(TCS_RIGHTJUSTIFY, 0x0)                      \
    X(TCS_SCROLLOPPOSITE, 0x1) X(TCS_BOTTOM, 0x2) X(TCS_RIGHT, 0x2)                       \
    X(TCS_MULTISELECT, 0x4) X(TCS_FLATBUTTONS, 0x8) X(TCS_FORCEICONLEFT, 0x10)            \
    X(TCS_FORCELABELLEFT, 0x20) X(TCS_HOTTRACK, 0x40) X(TCS_VERTICAL, 0x80)               \
    X(TCS_BUTTONS, 0x100) X(TCS_MULTILINE, 0x200) X(TCS_FIXEDWIDTH, 0x400)                \
    X(TCS_RAGGEDRIGHT, 0x800) X(TCS_FOCUSONBUTTONDOWN, 0x1000)                            \
    X(TCS_OWNERDRAWFIXED, 0x2000) X(TCS_TOOLTIPS, 0x4000) X(TCS_FOCUSNEVER, 0x8000)       \
    /* date-time pickers */                                                               \
    X(DTS_SHORTDATEFORMAT, 0x0) X(DTS_UPDOWN, 0x1) X(DTS_SHOWNONE, 0x2)                   \
    X(DTS_LONGDATEFORMAT, 0x4) X(DTS_TIMEFORMAT, 0x9) X(DTS_SHORTDATECENTURYFORMAT, 0xC)  \
    X(DTS_APPCANPARSE, 0x10) X(DTS_RIGHTALIGN, 0x20)                                      \
    /* scroll bars */                                                                     \
    X(SBS_HORZ, 0x0) X(SBS_VERT, 0x1) X(SBS_TOPALIGN, 0x2) X(SBS_LEFTALIGN, 0x2)          \
    X(SBS_BOTTOMALIGN, 0x4) X(SBS_RIGHTALIGN, 0x4) X(SBS_SIZEBOXTOPLEFTALIGN, 0x2)        \
    X(SBS_SIZEBOXBOTTOMRIGHTALIGN, 0x4) X(SBS_SIZEBOX, 0x8) X(SBS_SIZEGRIP, 0x10)

// Constants are defined in list order, so an entry may combine names defined before it. For
// example, WS_OVERLAPPEDWINDOW is 0x00000000 | 0x00C00000 | 0x00080000 | 0x00040000 | 0x00020000 |
// 0x00010000, which is 0x00CF0000. Names given the value 0, such as WS_OVERLAPPED, BS_PUSHBUTTON,
// ES_LEFT and SS_LEFT, cannot be found by testing a bit. Their kinds are told apart by masking
// first: BS_AUTORADIOBUTTON | WS_TABSTOP is 0x00010009, and masked with BS_TYPEMASK it gives 9,
// which is BS_AUTORADIOBUTTON.
#define CORVA_DEFINE_WINDOW_STYLE(name, value) inline constexpr DWORD name = (value);
// The values of different control kinds overlap, and so do some window bits. ES_NUMBER and
// BS_MULTILINE are both 0x2000, and WS_GROUP and WS_MINIMIZEBOX are both 0x00020000. A style
// word's low bits therefore mean something only together with the control's class. Some entries
// are also unions of others: BS_CENTER 0x300 is BS_LEFT | BS_RIGHT, and BS_VCENTER 0xC00 is BS_TOP
// | BS_BOTTOM, so testing one of those bits alone also matches the centred value.
CORVA_WINDOW_STYLES(CORVA_DEFINE_WINDOW_STYLE)
#undef CORVA_DEFINE_WINDOW_STYLE

struct WindowStyleName {
    // Names in the table are unique, since a repeated name in the list would define the same
    // constant twice and fail to compile.
    const char* name;
    // Values repeat across rows (TCS_TABS, TCS_SINGLELINE and TCS_RIGHTJUSTIFY are all 0), so a
    // value alone does not lead back to one name.
    DWORD value;
};

// Every style constant by name, in the order of the list above.
inline constexpr WindowStyleName kWindowStyleNames[] = {
#define CORVA_NAME_WINDOW_STYLE(name, value) {#name, name},
    CORVA_WINDOW_STYLES(CORVA_NAME_WINDOW_STYLE)
#undef CORVA_NAME_WINDOW_STYLE
};
