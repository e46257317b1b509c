#pragma once
// The add-in's connection object: the host connects it, asks it for its ribbon markup (one tab
// "Classic" that rebuilds the old menu bar and toolbars from clones of the host's own
// controls) and then calls back its members by the names the markup gives them.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "addin/Modulo.h"
#include "addin/com/Com.h"

namespace ostrivale {

// The namespace of the ribbon markup the host reads.
inline constexpr const char* kEspacioCustomUI = "http://schemas.microsoft.com/office/2006/01/customui";

// The host's numbers for its current object.
enum TipoObjeto : std::int32_t {
  Tabla = 0,
  Consulta = 1,
  Formulario = 2,
  Informe = 3,
  Macro = 4,
  ModuloCodigo = 5
};

// Bits of EntradaMenu::casos: one per object type, and one for any other value.
inline constexpr unsigned kTabla = 1u << 0, kConsulta = 1u << 1, kFormulario = 1u << 2, kInforme = 1u << 3,
                          kMacro = 1u << 4, kModulo = 1u << 5, kOtro = 1u << 6, kTodos = 0x7Fu;
// The bit of an object type.
unsigned CasoDeTipo(std::int32_t tipo);

// One row of a menu that the builders write: a clone of a host command, a separator, or the
// start or end of a submenu. `casos` says for which object types a dynamic menu writes it.
struct EntradaMenu {
  enum Tipo { Comando, Separador, Submenu, FinSubmenu } tipo;
  const char* idMso = "";
  const char* etiqueta = "";
  unsigned casos = kTodos;
};

class Connect {
 public:
  explicit Connect(Modulo& modulo) : modulo_(modulo) {}

  // Connection events.
  void AddinInstance_OnConnection(com::IDispatch* Application, std::int32_t ConnectMode,
                                  com::IDispatch* AddInInst, void* custom);
  void AddinInstance_OnDisconnection(std::int32_t RemoveMode, void* custom);
  void AddinInstance_OnAddInsUpdate(void*) {}
  void AddinInstance_OnStartupComplete(void*) {}
  void AddinInstance_OnBeginShutdown(void*) {}

  std::string IRibbonExtensibility_GetCustomUI(const std::string& RibbonID) { return GetRibbonXML(); }
  // The whole ribbon document, built afresh from the settings; empty when the add-in leaves the
  // host's ribbon alone.
  std::string GetRibbonXML();

  void ribbonLoaded(com::IRibbonUI* Ribbon);
  void InvalidateRibbon();
  com::IRibbonUI* oRibbon() const { return oRibbon_.get(); }
  void SetoRibbon(com::IRibbonUI* ribbon) { oRibbon_ = ribbon; }

  // Visibility of the toolbars' segments by the host's current object and view.
  bool OnGetVisibleFormOrReport(com::IRibbonControl* ctl);
  bool OnGetVisibleTable0(com::IRibbonControl* ctl);
  bool OnGetVisibleQuery0(com::IRibbonControl* ctl);
  bool OnGetVisibleText(com::IRibbonControl* ctl);
  bool OnGetVisibleDatasheet(com::IRibbonControl* ctl);

  void ShowAbout0(com::IRibbonControl* control);
  void Uninstall0(com::IRibbonControl* control);

  // The six dynamic menus of the menu bar: their content and whether they show.
  std::string OnGetContentEdit(com::IRibbonControl* ctl);
  bool OnGetVisibleEdit(com::IRibbonControl* ctl);
  std::string OnGetContentView(com::IRibbonControl* ctl);
  bool OnGetVisibleView(com::IRibbonControl* ctl);
  std::string OnGetContentInsert(com::IRibbonControl* ctl);
  bool OnGetVisibleInsert(com::IRibbonControl* ctl);
  std::string OnGetContentFormat(com::IRibbonControl* ctl);
  bool OnGetVisibleFormat(com::IRibbonControl* ctl);
  std::string OnGetContentQuery(com::IRibbonControl* ctl);
  bool OnGetVisibleQuery(com::IRibbonControl* ctl);
  std::string OnGetContentRecords(com::IRibbonControl* ctl);
  bool OnGetVisibleRecords(com::IRibbonControl* ctl);

  com::IDispatch* hostApp() const { return hostApp_.get(); }
  const std::string& ribbonXml() const { return ribbonXml_; }

 private:
  friend class PruebaConnect;

  // Element writers: each appends one element or end tag to ribbonXml_.
  void AddControlXml(const std::string& idMso, const std::string& label, const std::string& imageMso,
                     const std::string& screentip, const std::string& onAction);
  void AddIconControlXml(const std::string& idMso, const std::string& screentip, const std::string& imageMso,
                         const std::string& onAction, const std::string& getVisible);
  void AddComboBoxXml(const std::string& idMso, const std::string& getVisible);
  void BeginButtonGroupXml(const std::string& getVisible);
  void EndButtonGroupXml();
  void AddSpacerButtonXml(const std::string& label, const std::string& getVisible);
  void AddMenuSeparatorXml();
  void BeginMenuXml(const std::string& label, const std::string& imageMso, const std::string& screentip,
                    const std::string& getVisible);
  void AddDynamicMenuXml(const std::string& name, const std::string& imageMso, const std::string& screentip);
  void EndMenuXml(bool spacer);

  // Builders of the tab's pieces.
  void AddClassicMenus(std::int32_t mode);
  void AddStandardToolbar();
  void AddFormattingToolbar();
  void AddToolboxRow1();
  void AddToolboxRow2();
  void AddToolboxRow3();
  void AddToolboxRow(const char* idCaja, std::initializer_list<const char*> controles, const char* etiqueta);
  void AddIconGroup(const std::string& getVisible, std::initializer_list<const char*> iconos);
  void AddMenuEntries(std::initializer_list<EntradaMenu> entradas, unsigned caso = kTodos);

  // The host's state, read afresh at every call.
  std::int32_t TipoObjetoActual();
  bool Pulsado(const std::string& idMso);
  // The frame of a dynamic menu's content around the entries written for the current object.
  std::string ContenidoDinamico(std::initializer_list<EntradaMenu> entradas);
  std::string Ajuste(const std::string& clave, const std::string& porOmision) const;

  Modulo& modulo_;
  com::Ref<com::IRibbonUI> oRibbon_;
  com::Ref<com::IDispatch> hostApp_;
  std::string ribbonXml_;
  std::int32_t buttonGroupCount_ = 0;
  std::int32_t spacerCount_ = 0;
  std::int32_t menuSeparatorCount_ = 0;
  std::int32_t menuCount_ = 0;
  std::int32_t menuMode_ = 0;
};

}  // namespace ostrivale
