// The classic menu bar: "File", the six dynamic menus, "Tools", "Windows" and "Help". Written
// once as the top-level bar and, when the user wants it, once more inside the menu "All".
#include "addin/Connect.h"
#include "addin/EntradasMenu.h"

namespace ostrivale {

using namespace menus;

// Writes one whole copy of the bar in a single pass. Each fixed menu is begun, filled from its
// table and ended before the next one begins, so the order of the blocks here is the order of the
// menus in the document. Only mode 1 leaves the ids of the own buttons bare and every other value
// puts "All" before them, so of two copies in one document exactly one must be written with mode
// 1.
void Connect::AddClassicMenus(std::int32_t mode) {
  // None of the calls below is handed the mode, so the member has to hold it before the first of
  // them runs.
  menuMode_ = mode;
  // The bar inside "All" and the top-level bar are written in the same document; the add-in's
  // own buttons have fixed ids, which must not repeat.
  const std::string prefijo = mode == 1 ? "" : "All";

  BeginMenuXml("File", "", "", "");
  // The table is flat: a Sub opens a submenu and its Fin closes it. The five submenus here, from
  // Import to SharePoint Lists, each have their own Fin; without it the entries that follow would
  // belong to the submenu and not to File. No entry gives a mask, so all of them carry kTodos and
  // the menu does not depend on the object that is current when it is written.
  AddMenuEntries({C("FileNewDatabase", "New"),
                  C("FileOpenDatabase", "Open"),
                  Sub("Import"),
                  C("ImportSavedImports", "Saved Imports"),
                  Sep(),
                  C("ImportAccess", "Access"),
                  C("ImportExcel", "Excel"),
                  C("ImportSharePointList", "SharePoint List"),
                  C("ImportTextFile", "Text File"),
                  C("ImportXMLFile", "XML File"),
                  C("FileServerLinkTables", "Link Tables"),
                  Sep(),
                  C("ImportMoreMenu", "More"),
                  Fin(),
                  Sub("Export"),
                  C("ExportSavedExports", "Saved Exports"),
                  Sep(),
                  C("ExportWord", "Word"),
                  C("ExportExcel", "Excel"),
                  C("ExportSharePointList", "SharePoint List"),
                  C("ExportTextFile", "Text File"),
                  Sep(),
                  C("ExportMoreMenu", "More"),
                  Fin(),
                  C("FileCloseDatabase", "Close Database"),
                  Sep(),
                  C("FileSave", "Save"),
                  C("FileSaveAsMenuAccess", "Save As"),
                  C("FileSaveAsAccess2002_2003", "Save As … Access 2002 - 2003 Database"),
                  C("FileBackUpDatabase", "Back Up Database"),
                  Sep(),
                  C("Revert", "Revert"),
                  Sep(),
                  C("PageSetupDialog", "Page Setup…"),
                  Sub("Page Layout"),
                  C("PageSizeGallery", "Size"),
                  C("PageOrientationPortrait", "Portrait"),
                  C("PageOrientationLandscape", "Landscape"),
                  C("PageMarginsGallery", "Margins"),
                  C("ShowMargins", "Show Margins"),
                  C("PrintDataOnly", "Print Data Only"),
                  C("PrintColumns", "Columns"),
                  Fin(),
                  C("FilePrintPreview", "Print Preview"),
                  C("PrintDialogAccess", "Print"),
                  Sep(),
                  C("FileSendAsAttachment", "E-mail"),
                  C("MenuPublish", "Publish"),
                  C("FileDatabaseProperties", "Database Properties…"),
                  Sep(),
                  Sub("Collect data"),
                  C("CreateEmail", "Create E-mail"),
                  C("ManageReplies", "Manage Replies"),
                  Fin(),
                  Sub("SharePoint Lists"),
                  C("SinhronizeData", "Sinhronize"),
                  C("SharePointListsWorkOffline", "Toggle Offline All"),
                  Fin(),
                  C("FileExit", "Exit Access")});
  EndMenuXml(true);

  // Only the menus themselves are named here, without entries, because their content is built anew
  // at each opening. Each of the six names has a pair of methods, OnGetContent and OnGetVisible
  // followed by the name, in MenusDinamicos.cpp. Their place between File and Tools comes from the
  // place of this loop.
  for (const char* dinamico : {"Edit", "View", "Insert", "Format", "Query", "Records"})
    AddDynamicMenuXml(dinamico, "", "");

  BeginMenuXml("Tools", "", "", "");
  // Submenus can nest: Convert Database opens inside Database Utilities, so the first Fin after it
  // closes Convert Database and the one after "Make MDE" closes Database Utilities. A host command
  // may stand in more than one menu and under another label: ExportExcel is "Excel" under File,
  // Export and "Analyze it with Microsoft Office Excel" here.
  AddMenuEntries({C("SpellingAccess", "Spelling…"),
                  Sub("Office Links"),
                  C("MergeToWord", "Merge it with Microsoft Office Word"),
                  C("ExportExcel", "Analyze it with Microsoft Office Excel"),
                  Fin(),
                  Sep(),
                  C("DatabaseRelationships", "Relationships"),
                  Sub("Analyze"),
                  C("DatabaseAnalyzeTable", "Analyze Table"),
                  C("DatabaseAnalyzePerformance", "Analyze Performance"),
                  C("DatabaseDocumenter", "Database Documenter"),
                  Fin(),
                  Sub("Move Data"),
                  C("DatabaseSQLServer", "SQL Server"),
                  C("DatabaseAccessDatabaseSQLServer", "Access Database"),
                  Fin(),
                  Sep(),
                  Sub("Database Utilities"),
                  Sub("Convert Database"),
                  C("FileSaveAsAccess2000", "Access 2000 Database"),
                  C("FileSaveAsAccess2002_2003", "Access 2002-2003 Database"),
                  Fin(),
                  C("FileCompactAndRepairDatabase", "Compact and Repair Database"),
                  C("FileBackUpDatabase", "Back Up Database"),
                  C("FileServerMenu", "Server"),
                  Sep(),
                  C("DatabaseLinkedTableManager", "Linked Table Manager"),
                  C("DatabaseSwitchboardManager", "Switchboard Manager"),
                  Sep(),
                  C("DatabaseMakeMdeFile", "Make MDE"),
                  Fin(),
                  Sub("Security"),
                  C("SetDatabasePassword", "Set Database Password…"),
                  Sep(),
                  C("DatabasePermissionsMenu", "Workgroup Administrator…"),
                  C("DatabasePermissions", "User and Group Permissions…"),
                  C("DatabaseUserAndGroupAccounts", "User and Group Accounts…"),
                  C("DatabaseUserLevelSecurityWizard", "User-Level Security Wizard…"),
                  Sep(),
                  C("DatabaseEncodeDecodeDatabase", "Encode/Decode Database"),
                  Fin(),
                  C("ReplicationOptionsMenu", "Replication Options"),
                  Sub("Macro"),
                  C("VisualBasic", "Visual Basic"),
                  Sep(),
                  C("MacroSecurity", "Security…"),
                  Sep(),
                  C("MacroPlay", "Run Macro"),
                  C("CreateShortCutMenuFromMacro", "Create ShortCut Menu From Macro"),
                  C("MacroConvertMacrosToVisualBasic", "Convert Macros to Visual Basic"),
                  Fin(),
                  Sep(),
                  Sub("Source Control"),
                  C("ActiveXLabel", "Label"),
                  Fin(),
                  C("AddInsMenu", "Add-Ins…"),
                  C("AutoCorrectOptionsDialog", "AutoCorrect Options…"),
                  C("ApplicationOptionsDialog", "Access Options")});
  EndMenuXml(true);

  BeginMenuXml("Windows", "", "", "");
  // A single level without submenus; the separators on both sides of "Size to Fit Form" set it
  // apart from the window commands.
  AddMenuEntries({C("WindowMoveSplit", "Split"), C("WindowsTileHorizontally", "Tile Horizontally"),
                  C("WindowsTileVertically", "Tile Vertically"), C("WindowCascade", "Cascade"),
                  C("WindowsArrangeAll", "Arrange Icons"), Sep(),
                  C("PositionFitToWindow", "Size to Fit Form"), Sep(),
                  C("WindowsSwitchWindowsMenuPowerPoint", "Switch Windows")});
  EndMenuXml(true);

  BeginMenuXml("Help", "", "", "");
  // The Sep at the end divides the host's help commands from the add-in's own buttons, which are
  // appended right after the table. A further host command belongs before that Sep.
  AddMenuEntries({C("Help", "Microsoft Office Access Help"), Sep(), C("ContactUs", "Contact Us …"),
                  C("CheckForUpdates", "Check for Updates"), C("About", "About Microsoft Office Access"),
                  Sep()});
  // The own buttons have no idMso, so they cannot be table entries and are written as plain XML
  // with an id and a callback name. Mode 1 gives the ids d24224025 and d242242, any other mode
  // Alld24224025 and Alld242242. The callback names carry no prefix, so both copies of a button
  // call the same method. The text goes in as it stands: an ampersand, a "<" or a double quote
  // added to a label would have to be escaped first.
  ribbonXml_ +=
      "<button id=\"" + prefijo +
      "d24224025\" label=\"Uninstall Ostrivale\" screentip=\"You can uninstall using this option.\" "
      "onAction=\"Uninstall0\"/>";
  AddMenuSeparatorXml();
  ribbonXml_ += "<button id=\"" + prefijo + "d242242\" label=\"About Ostrivale\" onAction=\"ShowAbout0\"/>";
  // Help may be ended only after both buttons are appended; ended earlier, it would leave them
  // outside the menu.
  EndMenuXml(false);
}

}  // namespace ostrivale
