// Making, showing and destroying windows: the widget of each window class and style, the record
// that joins it to the program, and the teardown that detaches the program's objects first.
#pragma once

#include <span>
#include <string_view>

#include <QWidget>

#include "platform/gui/qt/WindowRecord.h"

template <class Control>
std::unique_ptr<CWnd> MakeWrapper() {
    return std::make_unique<Control>();
}

// What a creation function is given.
struct ControlSpec {
    const char* text;
    DWORD style;
    DWORD exStyle;
};

// A window of a registered class ("Button", "Edit", "SysListView32" ...; any other name makes a
// plain window) at a rectangle in the parent's client pixels.
HWND CreateWindowRecord(const char* className, const char* text, DWORD style, DWORD exStyle, const RECT& rect,
                        HWND parent, UINT id);
// A record for a widget made elsewhere (dialogs, pages, the layer's own windows).
HWND AttachRecord(QWidget* widget, WindowKind kind, UINT id, DWORD style, DWORD exStyle);

// The items a template gives a combo or list box.
void AddTemplateItems(HWND control, std::span<const std::string_view> items);

// Sends WM_DESTROY to the window and its descendants (when asked), detaches every object from
// them and lets Qt delete the widgets once the current event is done with them.
void DestroyWindowTree(HWND hwnd, bool sendDestroy);
// ShowWindow: the previous visibility. Showing a hidden window announces it first with
// WM_WINDOWPOSCHANGING carrying SWP_SHOWWINDOW.
BOOL ShowWindowRecord(HWND hwnd, int command);
// Brings the widget in line with style bits a program changed at run time.
void ApplyStyle(HWND hwnd, DWORD before);

// Creation and wiring of each control kind, beside its control class.
QWidget* CreateButtonWidget(const ControlSpec& spec, QWidget* parent);
void WireButton(HWND hwnd, const ControlSpec& spec);
QWidget* CreateEditWidget(const ControlSpec& spec, QWidget* parent);
void WireEdit(HWND hwnd, const ControlSpec& spec);
QWidget* CreateStaticWidget(const ControlSpec& spec, QWidget* parent);
void WireStatic(HWND hwnd, const ControlSpec& spec);
QWidget* CreateComboBoxWidget(const ControlSpec& spec, QWidget* parent);
void WireComboBox(HWND hwnd, const ControlSpec& spec);
QWidget* CreateListBoxWidget(const ControlSpec& spec, QWidget* parent);
void WireListBox(HWND hwnd, const ControlSpec& spec);
QWidget* CreateListViewWidget(const ControlSpec& spec, QWidget* parent);
void WireListView(HWND hwnd, const ControlSpec& spec);
QWidget* CreateTreeViewWidget(const ControlSpec& spec, QWidget* parent);
void WireTreeView(HWND hwnd, const ControlSpec& spec);
QWidget* CreateTabControlWidget(const ControlSpec& spec, QWidget* parent);
void WireTabControl(HWND hwnd, const ControlSpec& spec);
QWidget* CreateDateTimeWidget(const ControlSpec& spec, QWidget* parent);
void WireDateTime(HWND hwnd, const ControlSpec& spec);
QWidget* CreateRichEditWidget(const ControlSpec& spec, QWidget* parent);
void WireRichEdit(HWND hwnd, const ControlSpec& spec);
QWidget* CreateScrollBarWidget(const ControlSpec& spec, QWidget* parent);
void WireScrollBar(HWND hwnd, const ControlSpec& spec);
