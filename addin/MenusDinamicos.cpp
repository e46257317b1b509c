// The dynamic menus of the menu bar. The host asks for their content each time one opens, so
// each call reads the host's current object afresh and builds the menu from nothing; the id
// counters keep rising, so no id handed to the host repeats until the ribbon is rebuilt.
#include "addin/Connect.h"
#include "addin/EntradasMenu.h"

namespace ostrivale {

using namespace menus;

namespace {

// Masks for the last argument of an entry, joined with "|": T | Q marks an entry meant for a table
// or a query. An entry without a mask is meant for every kind.
constexpr unsigned T = kTabla, Q = kConsulta, F = kFormulario, R = kInforme;
constexpr unsigned FR = kFormulario | kInforme;
// Overlaps with Conocidos in kMacro and kModulo; kOtro is the one kind that is here and not there.
constexpr unsigned Otros = kMacro | kModulo | kOtro;
constexpr unsigned Conocidos = kTabla | kConsulta | kFormulario | kInforme | kMacro | kModulo;

}  // namespace

// Common path of the six content callbacks: opens a menu element, lets AddMenuEntries add the
// entries for the current kind of object, closes the element and returns the text. It builds in
// ribbonXml_, the same member the classic bar is written into, and the first assignment discards
// whatever was there. It must therefore not run while the ribbon's own XML is still being put
// together. The same assignment clears away the remains of a call that an exception cut short.
std::string Connect::ContenidoDinamico(std::initializer_list<EntradaMenu> entradas) {
  // The host reads the content of a dynamic menu as an XML document of its own, so the root
  // element has to name the custom UI namespace itself.
  ribbonXml_ = std::string("<menu xmlns=\"") + kEspacioCustomUI + "\">";
  // The kind is read once, before the first entry, so that the whole menu is judged against one
  // object and a Sub cannot be judged differently from its Fin.
  const unsigned caso = CasoDeTipo(TipoObjetoActual());
  AddMenuEntries(entradas, caso);
  ribbonXml_ += "</menu>";
  // The caller gets its own copy, so the next menu may overwrite ribbonXml_ without touching this
  // one.
  return ribbonXml_;
}

std::string Connect::OnGetContentEdit(com::IRibbonControl*) {
  // Entries without a mask make up the common menu, and the masked ones are added to it. For a
  // query the only addition is "Clear Grid"; for a macro it is "Rename" with the separator after
  // it; a form or a report gets the common entries alone. The separators carry the mask of the
  // group they close, so that a group left out does not leave its separator behind.
  return ContenidoDinamico({
      C("Undo", ""),
      C("Redo", ""),
      Sep(),
      C("Cut", "Cut"),
      C("Copy", "Copy"),
      C("ShowClipboard", "Office Clipboard …"),
      C("PasteSpecial", "Paste"),
      Sep(),
      C("CreateShortCutMenuFromMacro", "Create ShortCut…"),
      C("ClearMenuAccess", "Delete"),
      C("DatasheetColumnDelete", "Delete", T),
      C("ClearGrid", "Clear Grid", Q),
      C("SelectMenuAccess", "Select"),
      C("SelectAllAccess", "Select All"),
      C("DatasheetColumnRename", "Rename", T | Otros),
      Sep(T | Otros),
      C("FindDialog", "Find…", T),
      C("FindNext", "Find Next", T),
      C("ReplaceDialog", "Replace", T),
      C("GoToMenuAccess", "Go To", T),
      Sep(T),
      C("FormattingUnique", "Unique", T),
      C("FormattingRequiredField", "Is Required", T),
      Sep(T),
      C("OleDdeLinks", "Ole /DDE Links"),
  });
}

// Needs no look at the current object: the Edit table has entries without a mask, so the menu has
// content for every kind.
bool Connect::OnGetVisibleEdit(com::IRibbonControl*) { return true; }

// Lists the views first, then the parts that can be shown or hidden. For a kind in Otros only the
// entries without a mask remain, from "Property Sheet" to "Message Bar", a separator and "Add
// Existing Fields".
std::string Connect::OnGetContentView(com::IRibbonControl*) {
  const unsigned TQFR = T | Q | F | R;
  // Some commands stand twice under different labels, with masks that do not overlap:
  // SubformInNewWindow is "Subreport in New Window" for R and "Subform in New Window" for F, and
  // FormHeaderOrFooterShowHide is split in the same way. If the masks overlapped, one menu would
  // show the command twice.
  return ContenidoDinamico({
      C("ViewsDesignView", "Design View", TQFR),
      C("ViewsAdpDiagramSqlView", "SQL View", Q),
      C("ViewsFormView", "Form View", F),
      C("ViewsReportView", "Report View", R),
      C("ViewsAdpDiagramPrintPreviewView", "Print Preview", R),
      C("ViewsLayoutViewView", "Layout View", R),
      C("SubformInNewWindow", "Subreport in New Window", R),
      C("ViewsDatasheetView", "Datasheet View", T | Q | F),
      C("ViewsPivotTableView", "PivotTable View", T | Q | F),
      C("ViewsPivotChartView", "PivotChart View", T | Q | F),
      Sep(TQFR),
      C("QueryTotalsShowHide", "Totals", Q),
      C("QueryTableNamesShowHide", "Table Names", Q),
      Sep(Q),
      C("SubformInNewWindow", "Subform in New Window", F),
      C("First10RecordsPreview", "First 10 Records Preview", FR),
      Sep(FR),
      C("PropertySheet", "Property Sheet"),
      C("ViewVisualBasicCodeAccess", "View Code"),
      C("DatabaseObjectDependencies", "Object Dependencies"),
      C("ViewMessageBar", "Message Bar"),
      Sep(),
      C("DatasheetNewField", "New Field", T),
      C("FieldList", "Add Existing Fields"),
      C("TabOrder", "Tab Order…", FR),
      Sep(FR),
      C("RulerShowHide", "Ruler", FR),
      C("GridShowHide", "Grid", FR),
      C("PageHeaderOrFooterShowHide", "Page Header/Footer", FR),
      C("FormHeaderOrFooterShowHide", "Form Header/Footer", F),
      C("FormHeaderOrFooterShowHide", "Report Header/Footer", R),
      Sep(R),
      C("Grouping", "Group and Sort", R),
      C("HideDetails", "Hide Details", R),
  });
}

// As with Edit, the entries without a mask give every kind of object some content.
bool Connect::OnGetVisibleView(com::IRibbonControl*) { return true; }

// A head common to all the kinds in Conocidos, then a tail that depends on the object. A query
// gets the head and "Insert Columns"; a macro or a module gets the head alone.
std::string Connect::OnGetContentInsert(com::IRibbonControl*) {
  constexpr unsigned K = Conocidos;
  // Each Sub has the same mask as its Fin and as the entries between them. With differing masks a
  // submenu could be opened and not closed, or closed without having been opened. No entry here
  // has the default mask, so for kOtro the menu would be empty.
  return ContenidoDinamico({
      Sub("Tables", K),
      C("CreateTable", "Table", K),
      C("CreateTableTemplatesGallery", "Table Templates", K),
      C("CreateTableUsingSharePointListsGallery", "SharePoint Lists", K),
      C("CreateTableInDesignView", "Table Design", K),
      Fin(K),
      Sub("Query", K),
      C("CreateQueryFromWizard", "Query Wizard", K),
      C("CreateQueryInDesignView", "Query Design", K),
      Fin(K),
      Sub("Forms", K),
      C("CreateForm", "AutoForm", K),
      Sep(K),
      C("CreateFormSplitForm", "Split Form", K),
      C("CreateFormWithMultipleItems", "Multiple Items", K),
      C("CreateFormPivotChart", "Pivot Chart", K),
      C("CreateFormBlankForm", "Blank Form", K),
      C("CreateFormMoreFormsGallery", "More Forms", K),
      C("CreateFormInDesignView", "Form Design", K),
      Fin(K),
      Sub("Reports", K),
      C("CreateReport", "AutoReport", K),
      Sep(K),
      C("CreateLabels", "Labels", K),
      C("CreateReportBlankReport", "Blank Report", K),
      C("CreateReportFromWizard", "Report Wizard", K),
      C("CreateReportInDesignView", "Report Design", K),
      Fin(K),
      C("CreateMacro", "Macro", K),
      C("CreateModule", "Module", K),
      C("CreateClassModule", "Class Module", K),
      Sep(K),
      // The tail after the common head, by the current object.
      C("GoToNewRecord", "New Record", T),
      Sep(T),
      C("QueryInsertColumn", "Insert Columns", T | Q),
      C("DatasheetColumnLookup", "LookUp Column", T),
      Sep(T),
      C("RecordsInsertSubdatasheet", "Subdatasheet", T),
      C("ControlLogo", "Logo", FR),
      C("ControlTitle", "Title", FR),
      C("HeaderFooterPageNumbersInsert", "Page Numbers", FR),
      C("DateAndTimeInsert", "Date and Time", FR),
      Sep(FR),
      C("ControlChart", "Chart…", FR),
      Sep(FR),
      C("ControlActiveX", "ActiveX controls", FR),
      Sep(FR),
  });
}

// Hides the menu for exactly the kinds that none of its entries is meant for. The mask is the one
// the common head carries, and the two have to change together. The inner parentheses are needed,
// because "!=" binds tighter than "&".
bool Connect::OnGetVisibleInsert(com::IRibbonControl*) {
  return (CasoDeTipo(TipoObjetoActual()) & Conocidos) != 0;
}

// Two separate menus in one table: the entries up to the second comment are all for T and the rest
// all for FR, with none in common. A table sees the datasheet formatting, a form or a report the
// layout commands and their five submenus, and a query nothing.
std::string Connect::OnGetContentFormat(com::IRibbonControl*) {
  return ContenidoDinamico({
      // A table: datasheet formatting.
      C("Font", "Font", T),
      C("FormatCellsDialog", "Datasheet…", T),
      C("RowHeight", "Row Height…", T),
      C("ColumnWidth", "Column Width…", T),
      Sep(T),
      C("DatasheetColumnRename", "Rename", T),
      C("RecordsHideColumns", "Hide Columns", T),
      C("RecordsUnhideColumns", "Unhide Columns…", T),
      C("RecordsFreezeColumns", "Freeze", T),
      C("RecordsUnfreeze", "Unfreeze", T),
      Sep(T),
      C("RecordsSubdatasheetMenu", "Subdatasheet", T),
      Sep(T),
      // A form or a report: layout.
      C("AutoFormatGallery", "AutoFormat", FR),
      C("FontConditionalFormatting", "Conditional", FR),
      C("ControlSetControlDefaults", "Set Control Defaults", FR),
      C("ControlSnapToGrid", "Snap to Grid", FR),
      Sub("Control Layout", FR),
      C("ControlLayoutTabular", "Tabular", FR),
      C("ControlLayoutStacked", "Stacked", FR),
      C("ControlLayoutRemove", "Remove", FR),
      C("ControlMarginsGallery", "Control Margins", FR),
      C("ControlPaddingGallery", "Control Padding", FR),
      Fin(FR),
      Sub("Align", FR),
      C("ObjectsAlignLeft", "Left", FR),
      C("ObjectsAlignRight", "Right", FR),
      C("ObjectsAlignTop", "Top", FR),
      C("ObjectsAlignBottom", "Bottom", FR),
      C("ControlAlignToGrid", "To Grid", FR),
      Fin(FR),
      Sub("Size", FR),
      C("PositionAnchoringGallery", "Anchoring", FR),
      C("SizeToFitAccess", "To Fit", FR),
      C("SizeToGridAccess", "To Grid", FR),
      Sep(FR),
      C("SizeToTallest", "To Tallest", FR),
      C("SizeToShortest", "To Shortest", FR),
      Sep(FR),
      C("SizeToWidest", "To Widest", FR),
      C("SizeToNarrowest", "To Narrowest", FR),
      Fin(FR),
      Sub("Horizontal Spacing", FR),
      C("HorizontalSpacingMakeEqual", "Equal Horizontal", FR),
      C("HorizontalSpacingIncrease", "Increase Horizontal", FR),
      C("HorizontalSpacingDecrease", "Decrease Horizontal", FR),
      Fin(FR),
      Sub("Vertical Spacing", FR),
      C("VerticalSpacingMakeEqual", "Equal Vertical", FR),
      C("VerticalSpacingIncrease", "Increase Vertical", FR),
      C("VerticalSpacingDecrease", "Decrease Vertical", FR),
      Fin(FR),
      C("ObjectsGroup", "Group", FR),
      C("ObjectsUnGroup", "UnGroup", FR),
      Sep(FR),
      C("ObjectBringToFront", "Bring to Front", FR),
      C("ObjectSendToBack", "Send to Back", FR),
  });
}

// T | FR joins the masks of both halves of the Format table, so the menu shows for a table, a form
// or a report. An entry for a further kind would need that kind added here too.
bool Connect::OnGetVisibleFormat(com::IRibbonControl*) {
  return (CasoDeTipo(TipoObjetoActual()) & (T | FR)) != 0;
}

// Every entry carries Q, separators included, so the content is either the whole list or an empty
// menu element. The object may change between the question about visibility and the one about
// content, and in that case the empty element is the answer.
std::string Connect::OnGetContentQuery(com::IRibbonControl*) {
  return ContenidoDinamico({
      C("QueryRunQuery", "Run", Q),
      C("QueryShowTable", "Show Table…", Q),
      C("RelationshipsHideTable", "Remove Table", Q),
      Sep(Q),
      C("QuerySelectQueryType", "Select", Q),
      C("QueryCrosstab", "Crosstab", Q),
      C("QueryMakeTable", "Make Table", Q),
      C("QueryUpdate", "Update", Q),
      C("QueryAppend", "Append", Q),
      C("QueryDelete", "Delete", Q),
      Sep(Q),
      C("QueryUnionQuery", "Union", Q),
      C("QuerySqlPassThroughQuery", "Pass-Through", Q),
      C("QueryDataDefinition", "Data Definition", Q),
      Sep(Q),
      C("QueryParameters", "Parameters", Q),
  });
}

// Compares the whole value where the other visibility methods test bits. The two agree as long as
// CasoDeTipo gives a single kind; a value with Q and a further bit would hide this menu.
bool Connect::OnGetVisibleQuery(com::IRibbonControl*) { return CasoDeTipo(TipoObjetoActual()) == Q; }

std::string Connect::OnGetContentRecords(com::IRibbonControl*) {
  constexpr unsigned TQ = T | Q;
  // One mask, TQ, serves the whole table, so a table and a query get the same menu and no
  // separator can be left without its group.
  return ContenidoDinamico({
      Sub("Filter", TQ),
      C("FilterAdvancedByForm", "Filter By Form", TQ),
      C("FilterBySelection", "Filter By Selection", TQ),
      C("FilterExcludingSelection", "Filter Excluding Selection", TQ),
      C("SortAndFilterAdvanced", "Advanced Filter-Sort", TQ),
      Sep(TQ),
      C("FiltersMenu", "Filter", TQ),
      C("SortSelectionMenu", "Selection", TQ),
      Fin(TQ),
      C("FilterToggleFilter", "Toggle Filter", TQ),
      C("FilterClearAllFilters", "Clear All Filters", TQ),
      Sep(TQ),
      C("SortUp", "Ascending", TQ),
      C("SortDown", "Descending", TQ),
      C("SortRemoveAllSorts", "Remove Sort", TQ),
      Sep(TQ),
      C("ApplyFilter", "Apply Filter/Sort", TQ),
      C("FilterAdvancedMenu", "Advanced", TQ),
      Sep(TQ),
      C("PivotChartSortByTotalAscending", "Ascending by Total", TQ),
      C("PivotChartSortByTotalDescending", "Descending by Total", TQ),
      Sep(TQ),
      C("RecordsSaveRecord", "Save", TQ),
      C("RecordsRefreshMenu", "Refresh All", TQ),
      Sep(TQ),
      C("RecordsTotals", "Totals", TQ),
      C("RecordsAddFromOutlook", "Add From Outlook", TQ),
      C("RecordsSaveAsOutlookContact", "Save As Outlook Contact", TQ),
      Sep(TQ),
  });
}

// Uses the same two kinds as TQ in the content method. That constant is local to the method, so a
// change to one has to be made in the other.
bool Connect::OnGetVisibleRecords(com::IRibbonControl*) {
  return (CasoDeTipo(TipoObjetoActual()) & (T | Q)) != 0;
}

}  // namespace ostrivale
