/*
 * Builds the ribbon markup as one string and answers the host's later calls. GetRibbonXML resets
 * the id counters, reads the settings and lets the builders append to ribbonXml_ through small
 * element writers, so call order is document order. The connection event must come first, since it
 * stores the host object that is asked for its name, its current object and the pressed state of
 * commands. The visibility callbacks put those questions again at each call and keep no answers.
 */
#include "addin/Connect.h"

#include "addin/Ajustes.h"
#include "addin/ErrorComplemento.h"

namespace ostrivale {

namespace {

// Where the add-in's per-user settings live.
constexpr const char* kAplicacionAjustes = "Quelmaris";
constexpr const char* kSeccionAjustes = "Ostrivale";

// The keys that hide a built-in tab, in the order they are read, with the tab each one hides.
constexpr std::pair<const char*, const char*> kPestanasOcultables[] = {
    {"Home", "TabHomeAccess"},
    {"Create", "TabCreate"},
    {"External Data", "TabExternalData"},
    {"Database Tools", "TabDatabaseTools"},
};

// Nothing is escaped here, so a value must already be fit for an XML attribute.
std::string Comillas(const std::string& v) { return "\"" + v + "\""; }

// name="value", written only for a value.
std::string Cerrado(const char* nombre, const std::string& valor) {
  return valor.empty() ? std::string() : std::string(" ") + nombre + "=" + Comillas(valor);
}

// name = "value", the form of the callback-like attributes, written only for a value.
std::string Espaciado(const char* nombre, const std::string& valor) {
  return valor.empty() ? std::string() : std::string(" ") + nombre + " = " + Comillas(valor);
}

// Reads a host value as a 32-bit whole number, rounding a double and parsing a text. True becomes
// -1, the COM convention, and types not listed here are a mismatch.
std::int32_t EnteroDe(const com::Variante& v) {
  if (auto* n = std::get_if<std::int32_t>(&v.valor)) return *n;
  if (auto* d = std::get_if<double>(&v.valor)) return RedondeaA32(*d);
  if (auto* b = std::get_if<bool>(&v.valor)) return *b ? -1 : 0;
  if (auto* t = std::get_if<std::string>(&v.valor)) return TextoAEntero(*t);
  throw ErrorComplemento::TiposIncompatibles();
}

// A bool is taken as it is. Other values go through EnteroDe and count as true when nonzero, so
// the text "0" gives false.
bool BooleanoDe(const com::Variante& v) {
  if (auto* b = std::get_if<bool>(&v.valor)) return *b;
  return EnteroDe(v) != 0;
}

std::string TextoDe(const com::Variante& v) {
  if (auto* t = std::get_if<std::string>(&v.valor)) return *t;
  if (auto* n = std::get_if<std::int32_t>(&v.valor)) return std::to_string(*n);
  throw ErrorComplemento::TiposIncompatibles();
}

}  // namespace

// The range test guards the shift, which is undefined for a negative count. Type 2 gives 1 << 2 =
// 4, kFormulario; types -1 and 6 give kOtro, 64.
unsigned CasoDeTipo(std::int32_t tipo) { return tipo >= Tabla && tipo <= ModuloCodigo ? 1u << tipo : kOtro; }

void Connect::AddinInstance_OnConnection(com::IDispatch* Application, std::int32_t, com::IDispatch*, void*) {
  hostApp_ = Application;
}

void Connect::AddinInstance_OnDisconnection(std::int32_t, void*) { modulo_.servicios().DescargaRefresco(); }

std::string Connect::Ajuste(const std::string& clave, const std::string& porOmision) const {
  return GetSetting(modulo_.registro(), kAplicacionAjustes, kSeccionAjustes, clave, porOmision);
}

std::string Connect::GetRibbonXML() {
  // The counters start over so that ids do not depend on earlier builds. Clearing the text before
  // the early returns keeps ribbonXml() empty too when the host's ribbon is left alone.
  buttonGroupCount_ = spacerCount_ = menuSeparatorCount_ = menuCount_ = 0;
  ribbonXml_.clear();
  if (TextoDe(com::LeePropiedad(hostApp_.get(), "Name")).find("Access") == std::string::npos) return {};
  // The setting is rounded before the test, so "0.4" also turns the tab off; a text that is no
  // number throws out of this method.
  if (TextoAEntero(Ajuste("Classic", "1")) == 0) return {};

  ribbonXml_ = std::string("<customUI xmlns=") + Comillas(kEspacioCustomUI) + " onLoad=\"ribbonLoaded\">";
  bool ocultaPestanas = TextoAEntero(Ajuste("Hide built-in Tabs", "0")) == 1;
  if (ocultaPestanas) {
    // The total is rounded after each key. Settings 1, 1, 1, 1 reach 4 and the ribbon starts from
    // scratch; 1, 0, 1, 0 make 2, and the loop below hides TabHomeAccess and TabExternalData one
    // by one. Each branch must leave the ribbon and tabs elements open, because the closing line
    // at the end is shared.
    std::int32_t total = 0;
    for (const auto& [clave, pestana] : kPestanasOcultables)
      total = RedondeaA32(total + TextoADoble(Ajuste(clave, "0")));
    if (total == 4) {
      ribbonXml_ += "<ribbon startFromScratch=\"true\"><tabs>";
    } else {
      ribbonXml_ += "<ribbon><tabs>";
      for (const auto& [clave, pestana] : kPestanasOcultables)
        if (TextoADoble(Ajuste(clave, "0")) == 1)
          ribbonXml_ += std::string("<tab idMso=") + Comillas(pestana) + " visible=\"false\"/>";
    }
  } else {
    ribbonXml_ += "<ribbon><tabs>";
  }
  if (TextoAEntero(Ajuste("Left", "1")) == 1)
    ribbonXml_ += "<tab id=\"Menus\" label=\"Classic\" insertBeforeMso=\"TabHomeAccess\">";
  else
    ribbonXml_ += "<tab id=\"Menus\" label=\"Classic\">";

  ribbonXml_ += "<group id=\"ToolsPanel\" label=\"Tools panel\"><box id=\"boxNew1\" boxStyle=\"horizontal\">";
  // With "All" on, AddClassicMenus runs twice: in mode 2 inside a single menu, then in mode 1
  // straight in the box.
  if (TextoAEntero(Ajuste("All", "1")) == 1) {
    BeginMenuXml("All", "", "", "");
    AddClassicMenus(2);
    EndMenuXml(true);
    AddSpacerButtonXml("  ", "");
  }
  AddClassicMenus(1);
  ribbonXml_ += "</box>";
  AddStandardToolbar();
  AddFormattingToolbar();
  ribbonXml_ += "</group >";

  ribbonXml_ += "<group id=\"Controls0\" label=\"Controls\" getVisible=\"OnGetVisibleFormOrReport\">";
  AddToolboxRow1();
  AddToolboxRow2();
  AddToolboxRow3();
  ribbonXml_ += "</group >";
  ribbonXml_ += "</tab></tabs></ribbon></customUI>";
  return ribbonXml_;
}

// The markup's onLoad attribute names this member. The ribbon object is kept for InvalidateRibbon
// and also passed on to modulo_.
void Connect::ribbonLoaded(com::IRibbonUI* Ribbon) {
  oRibbon_ = Ribbon;
  modulo_.Registra_Ribbon(Ribbon);
}

void Connect::InvalidateRibbon() {
  // There is no ribbon object until ribbonLoaded or SetoRibbon has supplied one. Invalidate makes
  // the host ask the markup's callbacks again.
  if (!oRibbon_) throw ErrorComplemento::ObjetoNoAsignado();
  if (com::Fallo(oRibbon_->Invalidate())) throw ErrorComplemento::AnfitrionRehusa("Invalidate", "");
}

std::int32_t Connect::TipoObjetoActual() {
  return EnteroDe(com::LeePropiedad(hostApp_.get(), "CurrentObjectType"));
}

// Asks the host's CommandBars object whether a built-in command is pressed. The callbacks learn
// the current view this way, for example through ViewsDesignView.
bool Connect::Pulsado(const std::string& idMso) {
  com::Variante barras = com::LeePropiedad(hostApp_.get(), "CommandBars");
  auto despacho = com::Pide<com::IDispatch>(barras.Objeto(), com::IID_IDispatch);
  if (!despacho) throw ErrorComplemento::AnfitrionRehusa("CommandBars", "not an object");
  return BooleanoDe(com::LlamaMetodo(despacho.get(), "GetPressedMso", {idMso}));
}

// Every operand is asked of the host each time, with no short cut: the host's answers may
// change between two questions, and each question costs the same.
bool Connect::OnGetVisibleFormOrReport(com::IRibbonControl*) {
  const bool formulario = TipoObjetoActual() == Formulario;
  const bool informe = TipoObjetoActual() == Informe;
  const bool diseno = Pulsado("ViewsDesignView");
  return (formulario || informe) && diseno;
}

bool Connect::OnGetVisibleTable0(com::IRibbonControl*) {
  const bool tabla = TipoObjetoActual() == Tabla;
  const bool diseno = Pulsado("ViewsDesignView");
  return tabla && diseno;
}

bool Connect::OnGetVisibleQuery0(com::IRibbonControl*) {
  const bool consulta = TipoObjetoActual() == Consulta;
  const bool diseno = Pulsado("ViewsDesignView");
  return consulta && diseno;
}

// Design view counts only for a form or report, the datasheet for any object: a table in design
// view gives false, the same table in its datasheet true.
bool Connect::OnGetVisibleText(com::IRibbonControl*) {
  const bool formulario = TipoObjetoActual() == Formulario;
  const bool informe = TipoObjetoActual() == Informe;
  const bool diseno = Pulsado("ViewsDesignView");
  const bool hoja = Pulsado("ViewsDatasheetView");
  return ((formulario || informe) && diseno) || hoja;
}

bool Connect::OnGetVisibleDatasheet(com::IRibbonControl*) { return Pulsado("ViewsDatasheetView"); }

void Connect::ShowAbout0(com::IRibbonControl*) { modulo_.servicios().MuestraAcercaDe(); }

void Connect::Uninstall0(com::IRibbonControl*) {
  const std::string titulo = kTituloProducto;
  modulo_.servicios().MsgBox("To uninstall, close Access and then go to\r\rStart > Program Files > " +
                                 titulo + " > Uninstall " + titulo,
                             titulo);
}

// ---- Element writers ----

void Connect::AddControlXml(const std::string& idMso, const std::string& label, const std::string& imageMso,
                            const std::string& screentip, const std::string& onAction) {
  // Without an idMso the element is a button with an id of its own, numbered by the spacers'
  // counter so that the sep00 ids do not collide.
  ribbonXml_ += "<";
  if (idMso.empty())
    ribbonXml_ += "button id=" + Comillas("sep00" + std::to_string(Incrementa(spacerCount_)));
  else
    ribbonXml_ += "control idMso=" + Comillas(idMso);
  ribbonXml_ += Cerrado("label", label) + Cerrado("imageMso", imageMso) + Cerrado("screentip", screentip) +
                Cerrado("onAction", onAction) + "/>";
}

void Connect::AddIconControlXml(const std::string& idMso, const std::string& screentip,
                                const std::string& imageMso, const std::string& onAction,
                                const std::string& getVisible) {
  ribbonXml_ += "<";
  if (idMso.empty())
    ribbonXml_ += "button id=" + Comillas("sep00" + std::to_string(Incrementa(spacerCount_)));
  else
    ribbonXml_ += "control idMso=" + Comillas(idMso);
  ribbonXml_ += Cerrado("screentip", screentip) + Cerrado("imageMso", imageMso) +
                Cerrado("onAction", onAction) + Espaciado("getVisible", getVisible) +
                " showLabel=\"false\"/>";
}

void Connect::AddComboBoxXml(const std::string& idMso, const std::string& getVisible) {
  ribbonXml_ += "<comboBox idMso=" + Comillas(idMso) + Espaciado("getVisible", getVisible) + "/>";
}

void Connect::BeginButtonGroupXml(const std::string& getVisible) {
  const std::int32_t n = Incrementa(buttonGroupCount_);
  ribbonXml_ += "<buttonGroup id=" + Comillas("btnGr00" + std::to_string(n)) +
                Espaciado("getVisible", getVisible) + ">";
}

void Connect::EndButtonGroupXml() { ribbonXml_ += "</buttonGroup>"; }

void Connect::AddSpacerButtonXml(const std::string& label, const std::string& getVisible) {
  const std::int32_t n = Incrementa(spacerCount_);
  ribbonXml_ += "<button id=" + Comillas("sep00" + std::to_string(n)) + " label=" + Comillas(label) +
                Espaciado("getVisible", getVisible) + " enabled=\"false\"/>";
}

void Connect::AddMenuSeparatorXml() {
  const std::int32_t n = Incrementa(menuSeparatorCount_);
  ribbonXml_ += "<menuSeparator id=" + Comillas("msep00" + std::to_string(n) + "d") + "/>";
}

// Menus and dynamic menus share menuCount_. The same text serves as id and tag: the first menu of
// a document would be BR32341. EndMenuXml must follow once the entries are written.
void Connect::BeginMenuXml(const std::string& label, const std::string& imageMso,
                           const std::string& screentip, const std::string& getVisible) {
  const std::string id = "BR3234" + std::to_string(Incrementa(menuCount_));
  ribbonXml_ += "<menu id=" + Comillas(id) + Cerrado("label", label) + Cerrado("imageMso", imageMso) +
                Cerrado("screentip", screentip) + Espaciado("getVisible", getVisible) +
                " tag = " + Comillas(id) + ">";
}

// The name decides the id, the label and both callbacks: Edit as the third menu gives DynaEdit3,
// OnGetContentEdit and OnGetVisibleEdit, so Connect needs members of those names.
// invalidateContentOnDrop makes the host ask for the content whenever the menu opens.
void Connect::AddDynamicMenuXml(const std::string& name, const std::string& imageMso,
                                const std::string& screentip) {
  const std::string id = "Dyna" + name + std::to_string(Incrementa(menuCount_));
  ribbonXml_ += "<dynamicMenu id=" + Comillas(id) + Cerrado("label", name) + Cerrado("imageMso", imageMso) +
                Cerrado("screentip", screentip) + " getContent = " + Comillas("OnGetContent" + name) +
                " getVisible = " + Comillas("OnGetVisible" + name) + " invalidateContentOnDrop = \"true\"/>";
  // The spacer takes the menu's own callback, so the two hide together.
  if (menuMode_ == 1) AddSpacerButtonXml(" ", "OnGetVisible" + name);
}

void Connect::EndMenuXml(bool spacer) {
  ribbonXml_ += "</menu>";
  if (spacer && menuMode_ == 1) AddSpacerButtonXml(" ", "");
}

void Connect::AddMenuEntries(std::initializer_list<EntradaMenu> entradas, unsigned caso) {
  for (const EntradaMenu& e : entradas) {
    // A row is written when it shares a bit with caso: casos 3, kTabla | kConsulta, passes for 2
    // and is skipped for 4. The start and end of a submenu need the same mask, or the menu tags
    // would not balance.
    if ((e.casos & caso) == 0) continue;
    switch (e.tipo) {
      case EntradaMenu::Comando:
        AddControlXml(e.idMso, e.etiqueta, "", "", "");
        break;
      case EntradaMenu::Separador:
        AddMenuSeparatorXml();
        break;
      case EntradaMenu::Submenu:
        BeginMenuXml(e.etiqueta, "", "", "");
        break;
      case EntradaMenu::FinSubmenu:
        EndMenuXml(false);
        break;
    }
  }
}

}  // namespace ostrivale
