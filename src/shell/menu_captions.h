/*
 * Holds the fixed texts of the main window's menu as a compile-time table keyed by an enum. An
 * item's enum value doubles as its row number, so MenuCaptionOf finds a caption by plain indexing,
 * without a search. That works only while the enum and the table list the same items in the same
 * order. The navigation tree's nodes and the command registrations name their items through this
 * enum too.
 */
#pragma once
// Captions of the main window's menu items in both languages, in menu
// order. The letter after "&" is the item's access key.
#include <array>

#include "lang/lang_text.h"

namespace tmk {

// Values run from 0 without gaps because no enumerator is given a number, and they serve as row
// numbers in kMenuCaptions. An item inserted here needs its row at the same place in the table:
// after mnuFileExit (5) comes mnuModel (6), which is read from row 6.
enum class MenuItem {
    mnuFile, mnuFileNew, mnuFileOpen, mnuFileSave, mnuFileSaveAs, mnuFileExit,
    mnuModel, mnuModelInfo,
    mnuEdit, mnuChannelInfo, mnuOptFeature, mnuKeyAssignm, mnuRadioSet, mnuDTMF,
    mnuEmbeddedMsg, mnuEMG, mnuTestData, MnuBatch,
    mnuProgram, mnuReadFromRadio, mnuWriteToRadio, MnuProPassWord,
    mnuSet, mnuComm, mnuLanguage,
    mnuView, mnuTreeView, mnuViewToolbar, mnuViewStatusBar,
    mnuWindow, mnuWindowCascade, mnuCloseAll,
    mnuHelp, mnuHelpAbout,
};
// Derived from the last enumerator, 33 + 1 = 34, so an item appended after mnuHelpAbout is not
// counted until this line names it.
inline constexpr int kMenuItemCount = static_cast<int>(MenuItem::mnuHelpAbout) + 1;

struct MenuCaption {
    MenuItem item;
    const char* name;  // the item's name, also its object name in the window
    LangText text;
};

// Too many rows fail to compile, but two swapped rows do not: each item would then show the
// other's caption.
inline constexpr std::array<MenuCaption, kMenuItemCount> kMenuCaptions{{
    {MenuItem::mnuFile, "mnuFile", {"&File", "文件&F"}},
    {MenuItem::mnuFileNew, "mnuFileNew", {"&New", "新建(&N)"}},
    {MenuItem::mnuFileOpen, "mnuFileOpen", {"&Open", "打开(&O)"}},
    {MenuItem::mnuFileSave, "mnuFileSave", {"&Save", "保存(&S)"}},
    {MenuItem::mnuFileSaveAs, "mnuFileSaveAs", {"Save &As", "另存为(&A)"}},
    {MenuItem::mnuFileExit, "mnuFileExit", {"E&xit", "退出(&X)"}},
    {MenuItem::mnuModel, "mnuModel", {"&Model", "机型(&M)"}},
    {MenuItem::mnuModelInfo, "mnuModelInfo", {"&Model Information", "机型信息(&M)"}},
    {MenuItem::mnuEdit, "mnuEdit", {"&Edit", "编辑(E)"}},
    {MenuItem::mnuChannelInfo, "mnuChannelInfo", {"&Channel Information", "信道信息(&C)"}},
    {MenuItem::mnuOptFeature, "mnuOptFeature", {"&Function Setup", "功能设定(&O)"}},
    {MenuItem::mnuKeyAssignm, "mnuKeyAssignm", {"&Key Setting", "键设置(&K)"}},
    {MenuItem::mnuRadioSet, "mnuRadioSet", {"&Radio Setting", "收音机设置(&R)"}},
    {MenuItem::mnuDTMF, "mnuDTMF", {"&DTMF", "DTMF(双音多频)(&D)"}},
    {MenuItem::mnuEmbeddedMsg, "mnuEmbeddedMsg", {"Embedded &Message", "嵌入信息(&M)"}},
    {MenuItem::mnuEMG, "mnuEMG", {"&Local Message", "本机信息(&L)"}},
    {MenuItem::mnuTestData, "mnuTestData", {"Test Data &Information", "测试数据(&I)"}},
    {MenuItem::MnuBatch, "MnuBatch", {"&Batch ChannelEdit", "批信道编辑(&B)"}},
    {MenuItem::mnuProgram, "mnuProgram", {"&Program", "编程(&P)"}},
    {MenuItem::mnuReadFromRadio, "mnuReadFromRadio", {"&Read from Radio", "从对讲机读取数据(&R)"}},
    {MenuItem::mnuWriteToRadio, "mnuWriteToRadio", {"&Write to Radio", "向对讲机写入数据(&W)"}},
    {MenuItem::MnuProPassWord, "MnuProPassWord", {"&PassWord", "密码(&P)"}},
    {MenuItem::mnuSet, "mnuSet", {"&Setting", "设置(&S)"}},
    {MenuItem::mnuComm, "mnuComm", {"Set &COM", "串口设置(&C)"}},
    {MenuItem::mnuLanguage, "mnuLanguage", {"Set &Language", "语言设置(&L)"}},
    {MenuItem::mnuView, "mnuView", {"&View", "视图(&V)"}},
    {MenuItem::mnuTreeView, "mnuTreeView", {"Tree &View", "树视图(&V)"}},
    {MenuItem::mnuViewToolbar, "mnuViewToolbar", {"&Toolbar", "工具栏(&T)"}},
    {MenuItem::mnuViewStatusBar, "mnuViewStatusBar", {"&Status Bar", "状态栏(&S)"}},
    {MenuItem::mnuWindow, "mnuWindow", {"&Window", "窗口(&W)"}},
    {MenuItem::mnuWindowCascade, "mnuWindowCascade", {"&Cascade", "层叠(&C)"}},
    {MenuItem::mnuCloseAll, "mnuCloseAll", {"Close All &Windows", "关闭所有窗口(&W)"}},
    {MenuItem::mnuHelp, "mnuHelp", {"&Help", "帮助(&H)"}},
    {MenuItem::mnuHelpAbout, "mnuHelpAbout", {"&About TMK27P", "关于 TMK27P(&A)"}},
}};

// There is no range check, so item must be one of the enumerators. The result refers to the static
// table and stays valid for the whole run.
inline constexpr const MenuCaption& MenuCaptionOf(MenuItem item) {
    return kMenuCaptions[static_cast<int>(item)];
}

}  // namespace tmk
