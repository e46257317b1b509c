// The standard and formatting toolbars and the toolbox under the menu bar. Every build writes
// the same elements; the host decides what shows by asking the getVisible callbacks.
#include "addin/Connect.h"
#include "addin/EntradasMenu.h"

namespace ostrivale {

using namespace menus;

// Writes one button group with the same callback on the group and on each icon, so the host gets
// one answer for both. An empty getVisible leaves the attribute out. The icons appear in the order
// given, without their labels.
void Connect::AddIconGroup(const std::string& getVisible, std::initializer_list<const char*> iconos) {
  BeginButtonGroupXml(getVisible);
  for (const char* icono : iconos) AddIconControlXml(icono, "", "", "", getVisible);
  EndButtonGroupXml();
}

// Writes the row below the menu bar: icon groups, spacers and four small menus that sit inside
// button groups. Each call appends to ribbonXml_ at once and the counters number the elements as
// they come, so the order of calls is the order on screen. The box id is a fixed text, so a
// document can hold this row only once.
void Connect::AddStandardToolbar() {
  const std::string ninguno;
  ribbonXml_ += "<box id=\"boxNew2\" boxStyle=\"horizontal\">";
  AddIconGroup(ninguno, {"FileNewDatabase", "FileOpenDatabase", "FileSave"});
  AddSpacerButtonXml(" ", "");

  // Written piece by piece because the group mixes icons with a menu, which AddIconGroup cannot
  // write. The group's end tag must come after the menu's.
  BeginButtonGroupXml("");
  AddIconControlXml("PrintDialogAccess", "", "", "", "");
  AddIconControlXml("FilePrintPreview", "", "", "", "");
  // The label is empty, so the button shows the PageSetupDialog image and keeps "Page Layout" as
  // its screentip.
  BeginMenuXml("", "PageSetupDialog", "Page Layout", "");
  AddMenuEntries({C("PageSizeGallery", "Size"), C("PageOrientationPortrait", "Portrait"),
                  C("PageOrientationLandscape", "Landscape"), C("PageMarginsGallery", "Margins"),
                  C("ShowMargins", "Show Margins"), C("PrintDataOnly", "Print Data Only"),
                  C("PrintColumns", "Columns")});
  // False keeps EndMenuXml from adding a spacer, whatever menuMode_ is; here it would fall inside
  // the button group.
  EndMenuXml(false);
  AddIconControlXml("SpellingAccess", "", "", "", "");
  EndButtonGroupXml();
  AddSpacerButtonXml(" ", "");

  AddIconGroup(ninguno, {"Cut", "Copy", "PasteSpecial", "FormatPainter"});
  AddSpacerButtonXml(" ", "");
  AddIconGroup(ninguno, {"Undo", "Redo"});
  AddSpacerButtonXml(" ", "");

  BeginButtonGroupXml("");
  BeginMenuXml("", "MergeToWord", "Office Links", "");
  AddMenuEntries({C("MergeToWord", "Merge it with Microsoft Office Word"),
                  C("ExportExcel", "Analyze it with Microsoft Office Excel")});
  EndMenuXml(false);
  AddIconControlXml("DatabaseAnalyzeTable", "", "", "", "");
  EndButtonGroupXml();
  AddSpacerButtonXml(" ", "");

  AddIconGroup(ninguno, {"ViewVisualBasicCodeAccess", "PropertySheet", "DatabaseRelationships"});
  AddSpacerButtonXml(" ", "");

  BeginButtonGroupXml("");
  BeginMenuXml("", "CreateModule", "Insert", "");
  // Each Sub opens a nested menu and the next Fin closes it. The pairs must stay balanced, or the
  // end tag after the list would close the wrong menu. Rows after the last Fin, such as Macro,
  // land in the Insert menu itself. The submenus draw on the same counter as their parent: if
  // Insert is menu 7, Tables is 8 and Reports is 11.
  AddMenuEntries({Sub("Tables"),
                  C("CreateTable", "Table"),
                  C("CreateTableTemplatesGallery", "Table Templates"),
                  C("CreateTableUsingSharePointListsGallery", "SharePoint Lists"),
                  C("CreateTableInDesignView", "Table Design"),
                  Fin(),
                  Sub("Query"),
                  C("CreateQueryFromWizard", "Query Wizard"),
                  C("CreateQueryInDesignView", "Query Design"),
                  Fin(),
                  Sub("Forms"),
                  C("CreateForm", "AutoForm"),
                  Sep(),
                  C("CreateFormSplitForm", "Split Form"),
                  C("CreateFormWithMultipleItems", "Multiple Items"),
                  C("CreateFormPivotChart", "Pivot Chart"),
                  C("CreateFormBlankForm", "Blank Form"),
                  C("CreateFormMoreFormsGallery", "More Forms"),
                  C("CreateFormInDesignView", "Form Design"),
                  Fin(),
                  Sub("Reports"),
                  C("CreateReport", "AutoReport"),
                  Sep(),
                  C("CreateLabels", "Labels"),
                  C("CreateReportBlankReport", "Blank Report"),
                  C("CreateReportFromWizard", "Report Wizard"),
                  C("CreateReportInDesignView", "Report Design"),
                  Fin(),
                  C("CreateMacro", "Macro"),
                  C("CreateModule", "Module"),
                  C("CreateClassModule", "Class Module"),
                  Sep(),
                  C("GoToNewRecord", "New Record"),
                  Sep(),
                  C("QueryInsertColumn", "Insert Columns"),
                  C("DatasheetColumnLookup", "LookUp Column"),
                  Sep(),
                  C("RecordsInsertSubdatasheet", "Subdatasheet")});
  EndMenuXml(false);
  BeginMenuXml("", "ViewsDesignView", "View", "");
  AddMenuEntries({C("ViewsDesignView", "Design View"), C("ViewsDatasheetView", "Datasheet View"),
                  C("ViewsPivotTableView", "PivotTable View"), C("ViewsPivotChartView", "PivotChart View"),
                  C("ViewsFormView", "Form View"), C("ViewsReportView", "Report View"),
                  C("ViewsAdpDiagramPrintPreviewView", "Print Preview"),
                  C("ViewsLayoutViewView", "Layout View")});
  EndMenuXml(false);
  EndButtonGroupXml();

  // These last groups show or hide by the host's state. No spacer parts them, so none is left over
  // when they hide.
  AddIconGroup("OnGetVisibleFormOrReport", {"FieldList", "GridlinesGallery"});
  AddIconGroup("OnGetVisibleDatasheet", {"SortUp", "SortDown"});
  AddIconGroup("OnGetVisibleDatasheet", {"FilterAdvancedByForm", "FilterBySelection", "ApplyFilter"});
  AddIconGroup("OnGetVisibleDatasheet", {"FindDialog", "GoToNewRecord", "RecordsDeleteRecord"});
  ribbonXml_ += "</box>";
}

void Connect::AddFormattingToolbar() {
  // Each spacer carries the callback of the segment before it, so no gap stays behind when
  // that segment hides.
  const std::string formulario = "OnGetVisibleFormOrReport", texto = "OnGetVisibleText",
                    tabla = "OnGetVisibleTable0", hoja = "OnGetVisibleDatasheet",
                    consulta = "OnGetVisibleQuery0";
  // The callbacks can overlap. A form in design view shows the form and text segments, a table in
  // design view shows only the table segment, and a pressed datasheet view shows the text and
  // datasheet segments together.
  ribbonXml_ += "<box id=\"boxNew3\" boxStyle=\"horizontal\">";
  AddIconGroup(formulario, {"AutoFormatGallery"});
  // A combo box stands in the row outside any button group, so it has to carry the callback
  // itself.
  AddComboBoxXml("Font", texto);
  AddComboBoxXml("FontSize", texto);
  AddSpacerButtonXml(" ", texto);
  AddIconGroup(texto, {"Bold", "Italic", "Underline", "AlignLeft", "AlignCenter", "AlignRight",
                       "FontFillBackColorPicker", "FontColorPicker", "FontAlternateFillBackColorPicker"});
  AddSpacerButtonXml(" ", texto);
  AddIconGroup(formulario, {"ControlLineFicknessGallery", "ControlLineTypeGallery", "ControlLineColorPicker",
                            "ControlSpecialEffectFlat"});
  AddSpacerButtonXml(" ", formulario);
  AddIconGroup(tabla, {"AdpPrimaryKey", "TableIndexes"});
  AddSpacerButtonXml(" ", tabla);
  AddIconGroup(tabla, {"TableRowsInsertWord", "DatasheetColumnLookup", "TableRowsDelete"});
  AddSpacerButtonXml(" ", tabla);
  AddIconGroup(tabla, {"PropertySheet", "QueryBuilder"});
  AddSpacerButtonXml(" ", tabla);
  AddIconGroup(tabla, {"TableTestValidationRules"});
  AddSpacerButtonXml(" ", tabla);
  // OnGetVisibleDatasheet looks at the view and not at the object type, so this segment also shows
  // for the datasheet of a query or a form.
  AddIconGroup(hoja, {"GridlinesGallery", "FormatCellsDialog"});
  AddSpacerButtonXml(" ", hoja);
  AddComboBoxXml("FormattingDataType", hoja);
  AddComboBoxXml("FormattingFormat", hoja);
  AddIconGroup(hoja, {"ApplyCurrencyFormat", "ApplyCommaFormat", "FormattingIncreaseDecimals",
                      "FormattingDecreaseDecimals"});
  AddSpacerButtonXml(" ", hoja);
  // Some commands appear in two segments, such as TableRowsInsertWord for tables and again for
  // queries. A clone is named by its idMso and takes no number from the counters.
  AddComboBoxXml("QueryReturnGallery", consulta);
  AddIconGroup(consulta,
               {"TableRowsInsertWord", "TableRowsDelete", "QueryInsertColumns", "TableColumnsDelete"});
  AddSpacerButtonXml(" ", consulta);

  // The group, the menu and the icon all carry the query callback. The menu's entries have none
  // and show with the menu that holds them.
  BeginButtonGroupXml(consulta);
  BeginMenuXml("", "QuerySelectQueryType", "Query Type", consulta);
  AddMenuEntries({C("QuerySelectQueryType", "Select"), C("QueryCrosstab", "Crosstab"),
                  C("QueryMakeTable", "Make Table"), C("QueryUpdate", "Update"), C("QueryAppend", "Append"),
                  C("QueryDelete", "Delete"), Sep(), C("QueryUnionQuery", "Union"),
                  C("QuerySqlPassThroughQuery", "Pass-Through"),
                  C("QueryDataDefinition", "Data Definition")});
  EndMenuXml(false);
  AddIconControlXml("QueryRunQuery", "", "", "", consulta);
  EndButtonGroupXml();
  AddSpacerButtonXml(" ", consulta);
  AddIconGroup(consulta, {"QueryShowTable", "QueryTotalsShowHide", "QueryBuilder"});
  ribbonXml_ += "</box>";
}

// Writes one toolbox row in a box of its own. The first control gets etiqueta as a visible label;
// the rest are written with showLabel="false". In boxNew01, FormControlEditBox reads "Text Box"
// and FormControlComboBox is a bare icon. idCaja must differ from row to row, since ids have to be
// unique in the document.
void Connect::AddToolboxRow(const char* idCaja, std::initializer_list<const char*> controles,
                            const char* etiqueta) {
  ribbonXml_ += std::string("<box id=\"") + idCaja + "\" boxStyle=\"horizontal\">";
  // No callback is needed here, because the Controls0 group around the three rows already carries
  // OnGetVisibleFormOrReport.
  BeginButtonGroupXml("");
  bool primero = true;
  for (const char* c : controles) {
    if (primero)
      AddControlXml(c, etiqueta, "", "", "");
    else
      AddIconControlXml(c, "", "", "", "");
    primero = false;
  }
  EndButtonGroupXml();
  ribbonXml_ += "</box>";
}

// The order of the list decides which control is labelled: one put before FormControlEditBox would
// take "Text Box" as its caption.
void Connect::AddToolboxRow1() {
  AddToolboxRow("boxNew01",
                {"FormControlEditBox", "FormControlComboBox", "ControlLine", "FormControlGroupBox",
                 "ControlToggleButton", "ControlChart", "PageBreakInsertOrRemove"},
                "Text Box");
}

void Connect::AddToolboxRow2() {
  AddToolboxRow("boxNew02",
                {"FormControlLabel", "FormControlListBox", "ControlRectangle", "FormControlCheckBox",
                 "ControlTabControl", "ControlUnboundObjectFrame", "HyperlinkInsert"},
                "Label");
}

void Connect::AddToolboxRow3() {
  AddToolboxRow("boxNew03",
                {"FormControlButton", "ControlSubFormReport", "ControlBoundObjectFrame",
                 "FormControlRadioButton", "ControlPage", "ControlImage", "ControlAttachment"},
                "Button");
}

}  // namespace ostrivale
