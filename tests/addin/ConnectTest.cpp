/*
 * Checks the markup that Connect builds for the ribbon and the answers it gives to the host's
 * callbacks. The tests go from single writers, reached through PruebaConnect, to whole documents
 * under different settings, then to visibility and dynamic menus for each kind of object, and end
 * with the actions and the refresh timer. Ids come from counters kept in Connect that run on from
 * one element to the next, so an expected id depends on what was written before it; a new Connect
 * or a rebuild starts them again. Expected texts are compared literally, blanks included.
 */
#include <QXmlStreamReader>
#include <climits>
#include <regex>

#include "ApoyoAddin.h"
#include "addin/ErrorComplemento.h"

namespace ostrivale {
namespace {

using Escritor = std::function<void(PruebaConnect&)>;

TEST_F(ConnectPrueba, CadaEscritorEscribeSuElementoTalComoLoLeeElAnfitrion) {
  // modo goes into menuMode before the writer runs: with 1 the writers add spacer buttons after
  // menus, with 2 they leave them out.
  struct Caso {
    const char* nombre;
    std::int32_t modo;
    Escritor escribe;
    std::string esperado;
  };
  // An empty argument usually drops its attribute, but a combo box keeps an empty idMso and a
  // spacer an empty label. A control without idMso becomes a button with a generated id. In the
  // bar a dynamic menu is followed by a spacer with the same getVisible, so both appear and vanish
  // together.
  const std::vector<Caso> casos = {
      {"control", 1, [](PruebaConnect& p) { p.AddControlXml("FileSave", "Save", "", "", ""); },
       R"(<control idMso="FileSave" label="Save"/>)"},
      {"control sin idMso", 1, [](PruebaConnect& p) { p.AddControlXml("", "x", "", "", "Act"); },
       R"(<button id="sep001" label="x" onAction="Act"/>)"},
      {"icono", 1, [](PruebaConnect& p) { p.AddIconControlXml("Bold", "", "", "", "OnGetVisibleText"); },
       R"(<control idMso="Bold" getVisible = "OnGetVisibleText" showLabel="false"/>)"},
      {"combo", 1, [](PruebaConnect& p) { p.AddComboBoxXml("Font", "OnGetVisibleText"); },
       R"(<comboBox idMso="Font" getVisible = "OnGetVisibleText"/>)"},
      {"combo vacio", 1, [](PruebaConnect& p) { p.AddComboBoxXml("", ""); }, R"(<comboBox idMso=""/>)"},
      {"grupo", 1, [](PruebaConnect& p) { p.BeginButtonGroupXml("OnGetVisibleText"); },
       R"(<buttonGroup id="btnGr001" getVisible = "OnGetVisibleText">)"},
      {"grupo sin callback", 1, [](PruebaConnect& p) { p.BeginButtonGroupXml(""); },
       R"(<buttonGroup id="btnGr001">)"},
      {"espaciador", 1, [](PruebaConnect& p) { p.AddSpacerButtonXml(" ", "OnGetVisibleText"); },
       R"(<button id="sep001" label=" " getVisible = "OnGetVisibleText" enabled="false"/>)"},
      {"espaciador sin etiqueta", 1, [](PruebaConnect& p) { p.AddSpacerButtonXml("", ""); },
       R"(<button id="sep001" label="" enabled="false"/>)"},
      {"separador", 1, [](PruebaConnect& p) { p.AddMenuSeparatorXml(); },
       R"(<menuSeparator id="msep001d"/>)"},
      {"menu", 1, [](PruebaConnect& p) { p.BeginMenuXml("", "PageSetupDialog", "Page Layout", ""); },
       R"(<menu id="BR32341" imageMso="PageSetupDialog" screentip="Page Layout" tag = "BR32341">)"},
      {"menu dinamico en la barra", 1, [](PruebaConnect& p) { p.AddDynamicMenuXml("Edit", "", ""); },
       R"(<dynamicMenu id="DynaEdit1" label="Edit" getContent = "OnGetContentEdit" getVisible = "OnGetVisibleEdit" invalidateContentOnDrop = "true"/>)"
       R"(<button id="sep001" label=" " getVisible = "OnGetVisibleEdit" enabled="false"/>)"},
      {"menu dinamico dentro de All", 2, [](PruebaConnect& p) { p.AddDynamicMenuXml("Edit", "", ""); },
       R"(<dynamicMenu id="DynaEdit1" label="Edit" getContent = "OnGetContentEdit" getVisible = "OnGetVisibleEdit" invalidateContentOnDrop = "true"/>)"},
      {"fin de menu con espaciador", 1, [](PruebaConnect& p) { p.EndMenuXml(true); },
       R"(</menu><button id="sep001" label=" " enabled="false"/>)"},
      {"fin de menu dentro de All", 2, [](PruebaConnect& p) { p.EndMenuXml(true); }, "</menu>"},
      {"fin de menu sin espaciador", 1, [](PruebaConnect& p) { p.EndMenuXml(false); }, "</menu>"},
  };
  for (const Caso& c : casos) {
    // A new Connect for each row starts the counters at zero, so the first id ends in 1: "sep00"
    // followed by 1 gives sep001.
    Connect limpio(modulo);
    PruebaConnect p(limpio);
    p.menuMode() = c.modo;
    c.escribe(p);
    EXPECT_EQ(p.xml(), c.esperado) << c.nombre;
  }
}

TEST_F(ConnectPrueba, LosIdsLlevanElContadorSinAnchoFijoYSuDesbordamientoFalla) {
  PruebaConnect p(connect);
  // The zeros belong to the fixed prefix and are not padding: after 9 comes "sep00" and 10, hence
  // sep0010.
  p.spacerCount() = 9;
  p.AddSpacerButtonXml(" ", "");
  EXPECT_EQ(p.xml(), R"(<button id="sep0010" label=" " enabled="false"/>)");
  p.xml().clear();
  p.menuSeparatorCount() = 11;
  p.AddMenuSeparatorXml();
  EXPECT_EQ(p.xml(), R"(<menuSeparator id="msep0012d"/>)");

  // The next number would be INT_MAX + 1, which an int32 cannot hold; the writer must raise error
  // 6 rather than wrap to a negative id.
  p.menuCount() = INT_MAX;
  try {
    p.BeginMenuXml("X", "", "", "");
    FAIL() << "a counter past its largest value must fail";
  } catch (const ErrorComplemento& e) {
    EXPECT_EQ(e.Numero(), 6);
  }
}

// ---- The document and its settings ----

const std::string kInicio =
    R"(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="ribbonLoaded">)";

TEST_F(ConnectPrueba, SinAjustesElDocumentoTieneLaPestanaAntesDeInicioYElMenuAll) {
  const std::string xml = connect.GetRibbonXML();
  // rfind with position 0 can match only at the start, so this tests the beginning of the
  // document.
  EXPECT_EQ(
      xml.rfind(kInicio +
                    R"(<ribbon><tabs><tab id="Menus" label="Classic" insertBeforeMso="TabHomeAccess">)"
                    R"(<group id="ToolsPanel" label="Tools panel"><box id="boxNew1" boxStyle="horizontal">)"
                    R"(<menu id="BR32341" label="All" tag = "BR32341">)",
                0),
      0u);
  EXPECT_TRUE(xml.ends_with(R"(</box></group ></tab></tabs></ribbon></customUI>)"));
  EXPECT_NE(
      xml.find(
          R"(<group id="Controls0" label="Controls" getVisible="OnGetVisibleFormOrReport"><box id="boxNew01")"),
      std::string::npos);
  EXPECT_EQ(xml.find('\n'), std::string::npos);
  // "All" closes without a spacer of its own, then the two-blank spacer.
  EXPECT_NE(
      xml.find(
          R"(</menu></menu><button id="sep001" label="  " enabled="false"/><menu id="BR323425" label="File")"),
      std::string::npos);
  // Holds because a build empties the buffer and starts the counters again; otherwise the second
  // text would be longer and have other ids.
  EXPECT_EQ(connect.GetRibbonXML(), xml) << "two builds with the same settings give the same text";
}

TEST_F(ConnectPrueba, LosAjustesDecidenLaPestanaYLasPestanasOcultas) {
  const std::string ocultaInicio = R"(<tab idMso="TabHomeAccess" visible="false"/>)";
  const std::string ocultaCrear = R"(<tab idMso="TabCreate" visible="false"/>)";
  const std::string ocultaExternos = R"(<tab idMso="TabExternalData" visible="false"/>)";
  const std::string ocultaHerramientas = R"(<tab idMso="TabDatabaseTools" visible="false"/>)";
  const std::string pestana = R"(<tab id="Menus" label="Classic" insertBeforeMso="TabHomeAccess">)";
  struct Caso {
    std::map<std::string, std::string> ajustes;
    std::string nombreAnfitrion;
    std::string trasInicio;  // what follows the root start tag; empty: the whole text is empty
  };
  // The rows fix how the settings are read. Numbers are rounded to whole ones, so 0.5 gives 0 and
  // turns the tab off, while 2 leaves it on. The host's name must contain "Access" in this exact
  // case. Tabs are hidden one by one when "Hide built-in Tabs" is 1; the results fit a sum of the
  // four tab values, where 1+1+1+1 and 2+2 both reach 4 and give startFromScratch, but 1+1+1 stays
  // at 3. Left at 0 drops insertBeforeMso, and blanks around a number do no harm.
  const std::vector<Caso> casos = {
      {{{"Classic", "0"}}, "Microsoft Office Access", ""},
      {{{"Classic", "0.5"}}, "Microsoft Office Access", ""},  // halves go to the even neighbour
      {{{"Classic", "2"}}, "Microsoft Office Access", "<ribbon><tabs>" + pestana},
      {{}, "Microsoft Office ACCESS", ""},
      {{}, "Microsoft Office Excel", ""},
      {{{"Home", "palabra"}}, "Access", "<ribbon><tabs>" + pestana},  // never read without the switch
      {{{"Hide built-in Tabs", "1"}, {"Home", "1"}, {"External Data", "1"}},
       "Access",
       "<ribbon><tabs>" + ocultaInicio + ocultaExternos + pestana},
      {{{"Hide built-in Tabs", "1"},
        {"Home", "1"},
        {"Create", "1"},
        {"External Data", "1"},
        {"Database Tools", "1"}},
       "Access",
       R"(<ribbon startFromScratch="true"><tabs>)" + pestana},
      {{{"Hide built-in Tabs", "1"}, {"Home", "2"}, {"Create", "2"}},
       "Access",
       R"(<ribbon startFromScratch="true"><tabs>)" + pestana},
      {{{"Hide built-in Tabs", "1"}, {"Home", "1"}, {"Create", "1"}, {"External Data", "1"}},
       "Access",
       "<ribbon><tabs>" + ocultaInicio + ocultaCrear + ocultaExternos + pestana},
      {{{"Hide built-in Tabs", "1"}, {"Database Tools", "1.0"}},
       "Access",
       "<ribbon><tabs>" + ocultaHerramientas + pestana},
      {{{"Hide built-in Tabs", "2"}, {"Home", "1"}}, "Access", "<ribbon><tabs>" + pestana},
      {{{"Left", "0"}}, "Access", R"(<ribbon><tabs><tab id="Menus" label="Classic">)"},
      {{{"Left", " 1 "}}, "Access", "<ribbon><tabs>" + pestana},
  };
  for (const Caso& c : casos) {
    QTemporaryDir otro;
    // A registry file of its own for each row, so that no setting carries over from the row
    // before.
    RegistroArchivo reg(otro.filePath(QStringLiteral("r.ini")));
    for (const auto& [k, v] : c.ajustes) reg.EscribeTexto(ClaveAjustes("Quelmaris", "Ostrivale"), k, v);
    Modulo m(reg, servicios);
    Connect cx(m);
    app->nombre = c.nombreAnfitrion;
    cx.AddinInstance_OnConnection(app.get(), 1, nullptr, nullptr);
    const std::string xml = cx.GetRibbonXML();
    // Empty means no text at all, not even the root element. Otherwise only the beginning is
    // compared, up to the length of the expected text.
    if (c.trasInicio.empty())
      EXPECT_EQ(xml, "") << c.nombreAnfitrion << " " << (c.ajustes.empty() ? "" : c.ajustes.begin()->first);
    else
      EXPECT_EQ(xml.substr(0, kInicio.size() + c.trasInicio.size()), kInicio + c.trasInicio)
          << (c.ajustes.empty() ? "" : c.ajustes.begin()->first);
  }
  EXPECT_EQ(servicios.refrescosMostrados, 0) << "no build shows the refresh window";
}

TEST_F(ConnectPrueba, UnAjusteQueNoEsNumeroHaceFallarLaConstruccion) {
  // An empty text is not the same as a missing setting: it has no number in it and fails, whereas
  // a missing one takes its default.
  for (const auto& [clave, valor] : std::vector<std::pair<std::string, std::string>>{
           {"Classic", ""}, {"Left", "yes"}, {"All", "1x"}, {"Home", "palabra"}}) {
    QTemporaryDir otro;
    RegistroArchivo reg(otro.filePath(QStringLiteral("r.ini")));
    // Home is read only with this switch on; without it the last row would build normally.
    reg.EscribeTexto(ClaveAjustes("Quelmaris", "Ostrivale"), "Hide built-in Tabs", "1");
    reg.EscribeTexto(ClaveAjustes("Quelmaris", "Ostrivale"), clave, valor);
    Modulo m(reg, servicios);
    Connect cx(m);
    cx.AddinInstance_OnConnection(app.get(), 1, nullptr, nullptr);
    try {
      cx.GetRibbonXML();
      // ADD_FAILURE lets the remaining rows run, where FAIL would leave the test.
      ADD_FAILURE() << clave << " = '" << valor << "' must fail";
    } catch (const ErrorComplemento& e) {
      EXPECT_EQ(e.Numero(), 13) << clave;
    }
  }
}

TEST_F(ConnectPrueba, SinMenuAllLaBarraEmpiezaEnFileYLosIdsSiguenLosContadores) {
  Ajusta({{"All", "0"}});
  std::string xml = connect.GetRibbonXML();
  EXPECT_EQ(xml.find(R"(label="All")"), std::string::npos);
  EXPECT_EQ(xml.find(R"(label="  ")"), std::string::npos);
  EXPECT_NE(xml.find(R"(<menu id="BR32341" label="File")"), std::string::npos);
  for (int i = 0; i < 6; ++i) {
    const char* nombres[] = {"Edit", "View", "Insert", "Format", "Query", "Records"};
    // File uses the menu numbers 1 to 6, so the dynamic menus follow with 7 for Edit up to 12 for
    // Records.
    EXPECT_NE(xml.find("id=\"Dyna" + std::string(nombres[i]) + std::to_string(7 + i) + "\""),
              std::string::npos);
  }

  // The same connect builds again: the settings are read at each build, not kept from the first.
  Ajusta({{"All", "1"}});
  xml = connect.GetRibbonXML();
  EXPECT_NE(xml.find(R"(<menu id="BR32342" label="File")"), std::string::npos);
  // One bar takes 23 menu numbers, 17 menus and 6 dynamic ones. "All" is 1, the bar inside it has
  // 2 to 24, and the second bar starts with File at 25.
  EXPECT_NE(xml.find(R"(<menu id="BR323425" label="File")"), std::string::npos);
  EXPECT_NE(xml.find(R"(id="DynaEdit8")"), std::string::npos);
  EXPECT_NE(xml.find(R"(id="DynaRecords13")"), std::string::npos);
  EXPECT_NE(xml.find(R"(id="DynaEdit31")"), std::string::npos);
  EXPECT_NE(xml.find(R"(id="DynaRecords36")"), std::string::npos);
  // Buttons of the bar inside "All" carry the prefix All, since the same button appears again in
  // the outer bar and ids in a document must differ.
  EXPECT_NE(xml.find(R"(<button id="Alld24224025")"), std::string::npos);
  EXPECT_NE(
      xml.find(
          R"(<button id="d24224025" label="Uninstall Ostrivale" screentip="You can uninstall using this option." onAction="Uninstall0"/>)"),
      std::string::npos);
  EXPECT_NE(xml.find(R"(<button id="d242242" label="About Ostrivale" onAction="ShowAbout0"/>)"),
            std::string::npos);
  EXPECT_NE(xml.find("Save As … Access 2002 - 2003 Database"), std::string::npos);
}

TEST_F(ConnectPrueba, LaBarraDentroDeAllSoloDifiereEnEspaciadoresYEnLosIdsDeSusBotones) {
  // Builds the bar alone on a new Connect, so the three texts start from equal counters and can be
  // compared id by id.
  auto barra = [&](std::int32_t modo) {
    Connect cx(modulo);
    PruebaConnect p(cx);
    p.AddClassicMenus(modo);
    return p.xml();
  };
  const std::string arriba = barra(1), dentro = barra(2), otroModo = barra(7);
  EXPECT_EQ(dentro, otroModo);
  EXPECT_EQ(Cuenta(dentro, "label=\" \""), 0);
  // After "File", the six dynamic menus, "Tools" and "Windows"; none after "Help".
  EXPECT_EQ(Cuenta(arriba, "label=\" \""), 9);
  EXPECT_TRUE(arriba.ends_with("</menu>"));
  const std::regex espaciador(
      R"x(<button id="sep00\d+" label=" "( getVisible = "[A-Za-z]+")? enabled="false"/>)x");
  // Takes the spacers out of one text and the All prefix out of the other. The rest must be equal,
  // numbers included, so a spacer may not use up a menu number.
  std::string sinEspaciadores = std::regex_replace(arriba, espaciador, "");
  std::string sinPrefijo = std::regex_replace(dentro, std::regex(R"x(id="All(d\d+)")x"), R"(id="$1")");
  EXPECT_EQ(sinEspaciadores, sinPrefijo);
  EXPECT_EQ(Cuenta(arriba, "<menu id="), 17);
  EXPECT_EQ(Cuenta(arriba, "<dynamicMenu "), 6);
}

// ---- Visibility of the toolbars ----

TEST_F(ConnectPrueba, LosSegmentosDeLasBarrasSiguenElObjetoYLaVista) {
  const std::set<std::string> diseno = {"ViewsDesignView"}, hoja = {"ViewsDatasheetView"};
  struct Caso {
    std::int32_t tipo;
    std::set<std::string> pulsados;
    bool formulario, tabla, consulta, texto, hojaDatos;
  };
  // The first three answers need both the object type and design view. Text needs a form or report
  // in design view, or just datasheet view; the datasheet answer looks at the view alone, which is
  // why the unknown type 9 still shows both.
  const std::vector<Caso> casos = {
      {Formulario, diseno, true, false, false, true, false},
      {Informe, diseno, true, false, false, true, false},
      {Formulario, {}, false, false, false, false, false},
      {Tabla, diseno, false, true, false, false, false},
      {Consulta, diseno, false, false, true, false, false},
      {Tabla, hoja, false, false, false, true, true},
      {Consulta, hoja, false, false, false, true, true},
      {Macro, diseno, false, false, false, false, false},
      {9, hoja, false, false, false, true, true},
  };
  for (const Caso& c : casos) {
    Objeto(c.tipo, c.pulsados);
    EXPECT_EQ(connect.OnGetVisibleFormOrReport(nullptr), c.formulario) << c.tipo;
    EXPECT_EQ(connect.OnGetVisibleTable0(nullptr), c.tabla) << c.tipo;
    EXPECT_EQ(connect.OnGetVisibleQuery0(nullptr), c.consulta) << c.tipo;
    EXPECT_EQ(connect.OnGetVisibleText(nullptr), c.texto) << c.tipo;
    EXPECT_EQ(connect.OnGetVisibleDatasheet(nullptr), c.hojaDatos) << c.tipo;
  }
}

TEST_F(ConnectPrueba, CadaCallbackPreguntaAlAnfitrionCadaOperandoSinAtajos) {
  Objeto(Tabla);
  app->lecturasTipo = app->preguntasPulsado = 0;
  connect.OnGetVisibleText(nullptr);
  EXPECT_EQ(app->lecturasTipo, 2);
  // Stopping early would ask about one view only: with neither form nor report, design view would
  // not matter.
  EXPECT_EQ(app->preguntasPulsado, 2);
  app->lecturasTipo = app->preguntasPulsado = 0;
  connect.OnGetVisibleFormOrReport(nullptr);
  EXPECT_EQ(app->lecturasTipo, 2);
  // A short cut would ask about no view here, since a table is neither form nor report.
  EXPECT_EQ(app->preguntasPulsado, 1);

  // A host that refuses to answer must surface as an error; the callbacks do not fall back to
  // false or to an empty menu.
  app->rehusa = true;
  EXPECT_THROW(connect.OnGetVisibleDatasheet(nullptr), ErrorComplemento);
  EXPECT_THROW(connect.OnGetContentEdit(nullptr), ErrorComplemento);
  EXPECT_THROW(connect.GetRibbonXML(), ErrorComplemento);
}

// ---- Dynamic menus ----

// The top-level entries of a dynamic menu's content: "idMso|label", "sep" or "menu:label".
std::vector<std::string> Entradas(const std::string& contenido) {
  std::vector<std::string> r;
  QXmlStreamReader x(QString::fromStdString(contenido));
  int profundidad = 0;
  while (!x.atEnd()) {
    const auto t = x.readNext();
    if (t == QXmlStreamReader::StartElement) {
      ++profundidad;
      // Depth 1 is the root and depth 2 its direct children. Deeper elements are skipped, so a
      // submenu counts as one entry whatever it holds.
      if (profundidad != 2) continue;
      // An absent label is marked "(no label)", because attribute lookup gives an empty text for
      // it as for an empty label.
      const auto a = x.attributes();
      if (x.name() == QLatin1String("menuSeparator"))
        r.push_back("sep");
      else if (x.name() == QLatin1String("menu"))
        r.push_back("menu:" + a.value(QLatin1String("label")).toString().toStdString());
      else
        r.push_back(a.value(QLatin1String("idMso")).toString().toStdString() + "|" +
                    a.value(QLatin1String("label")).toString().toStdString() +
                    (a.hasAttribute(QLatin1String("label")) ? "" : "(no label)"));
    } else if (t == QXmlStreamReader::EndElement) {
      --profundidad;
    }
  }
  // Broken markup ends the loop early with a short list, so the parse error is reported here and
  // not only as a wrong count.
  EXPECT_FALSE(x.hasError()) << contenido;
  return r;
}

TEST_F(ConnectPrueba, ElContenidoDeCadaMenuDinamicoSigueAlObjetoActual) {
  using Contenido = std::string (Connect::*)(com::IRibbonControl*);
  using Visible = bool (Connect::*)(com::IRibbonControl*);
  struct Menu {
    const char* nombre;
    Contenido contenido;
    Visible visible;
    std::array<int, 7> entradas;  // top-level entries for table, query, form, report, macro, module, other
  };
  // The numbers count separators and submenus too. Insert, for instance, has 8 entries for a
  // module and 0 for an unknown type, so it must be hidden for the latter.
  const std::vector<Menu> menus = {
      {"Edit", &Connect::OnGetContentEdit, &Connect::OnGetVisibleEdit, {24, 14, 13, 13, 15, 15, 15}},
      {"View", &Connect::OnGetContentView, &Connect::OnGetVisibleView, {12, 15, 21, 23, 6, 6, 6}},
      {"Insert", &Connect::OnGetContentInsert, &Connect::OnGetVisibleInsert, {14, 9, 17, 17, 8, 8, 0}},
      {"Format", &Connect::OnGetContentFormat, &Connect::OnGetVisibleFormat, {13, 0, 14, 14, 0, 0, 0}},
      {"Query", &Connect::OnGetContentQuery, &Connect::OnGetVisibleQuery, {0, 16, 0, 0, 0, 0, 0}},
      {"Records", &Connect::OnGetContentRecords, &Connect::OnGetVisibleRecords, {21, 21, 0, 0, 0, 0, 0}},
  };
  const std::string raiz = R"(<menu xmlns="http://schemas.microsoft.com/office/2006/01/customui">)";
  for (const Menu& m : menus) {
    for (std::int32_t tipo = 0; tipo <= 6; ++tipo) {
      // The seventh column stands for a type outside 0 to 5; 42 is used for it.
      Objeto(tipo == 6 ? 42 : tipo);
      const std::string contenido = (connect.*m.contenido)(nullptr);
      const int n = static_cast<int>(Entradas(contenido).size());
      EXPECT_EQ(n, m.entradas[tipo]) << m.nombre << " type " << tipo;
      EXPECT_EQ(contenido.rfind(raiz, 0), 0u);
      EXPECT_TRUE(contenido.ends_with("</menu>"));
      if (n == 0) {
        EXPECT_EQ(contenido, raiz + "</menu>") << m.nombre;
      }
      // Edit and View always show; the others exactly when they have entries.
      const bool siempre = std::string(m.nombre) == "Edit" || std::string(m.nombre) == "View";
      EXPECT_EQ((connect.*m.visible)(nullptr), siempre || n > 0) << m.nombre << " type " << tipo;
    }
  }
}

TEST_F(ConnectPrueba, LasEntradasDeLosMenusDinamicosConservanSuOrdenYSusTextos) {
  Objeto(Tabla);
  auto edit = Entradas(connect.OnGetContentEdit(nullptr));
  EXPECT_EQ(edit[0], "Undo|(no label)");
  EXPECT_EQ(edit[1], "Redo|(no label)");
  EXPECT_EQ(edit[5], "ShowClipboard|Office Clipboard …");
  EXPECT_EQ(edit[10], "DatasheetColumnDelete|Delete");
  EXPECT_EQ(edit.back(), "OleDdeLinks|Ole /DDE Links");
  EXPECT_EQ(Entradas(connect.OnGetContentFormat(nullptr)).back(), "sep");
  EXPECT_EQ(Entradas(connect.OnGetContentRecords(nullptr)).front(), "menu:Filter");

  Objeto(Informe);
  auto view = Entradas(connect.OnGetContentView(nullptr));
  EXPECT_EQ(view[4], "SubformInNewWindow|Subreport in New Window");
  EXPECT_EQ(view[5], "sep");
  EXPECT_EQ(view[6], "First10RecordsPreview|First 10 Records Preview");
  EXPECT_EQ(view[7], "sep");
  // The same idMso is labelled by type: Report Header/Footer for a report, Form Header/Footer for
  // a form. Its position is left open.
  EXPECT_NE(std::find(view.begin(), view.end(), "FormHeaderOrFooterShowHide|Report Header/Footer"),
            view.end());
  Objeto(Formulario);
  view = Entradas(connect.OnGetContentView(nullptr));
  EXPECT_NE(std::find(view.begin(), view.end(), "FormHeaderOrFooterShowHide|Form Header/Footer"), view.end());
  auto insert = Entradas(connect.OnGetContentInsert(nullptr));
  EXPECT_EQ(insert.back(), "sep");
  EXPECT_EQ(insert[0], "menu:Tables");
  EXPECT_EQ(insert[13], "ControlChart|Chart…");
  Objeto(Macro);
  EXPECT_EQ(Entradas(connect.OnGetContentInsert(nullptr)).back(), "sep");
  Objeto(Consulta);
  EXPECT_EQ(Entradas(connect.OnGetContentQuery(nullptr)).back(), "QueryParameters|Parameters");
  EXPECT_EQ(Entradas(connect.OnGetContentInsert(nullptr)).back(), "QueryInsertColumn|Insert Columns");
}

TEST_F(ConnectPrueba, AbrirDosVecesElMismoMenuDaLasMismasEntradasConIdsNuevos) {
  connect.GetRibbonXML();
  Objeto(Formulario);
  PruebaConnect p(connect);
  // The document's own separators and menus come first.
  EXPECT_GT(p.menuCount(), 40);
  const std::int32_t menusAntes = p.menuCount();
  const std::string primero = connect.OnGetContentFormat(nullptr);
  const std::string segundo = connect.OnGetContentFormat(nullptr);
  EXPECT_EQ(Entradas(primero), Entradas(segundo));
  EXPECT_NE(primero, segundo);
  // A form's Format menu takes five menu numbers per opening: the first starts at menusAntes + 1,
  // the second at menusAntes + 6.
  EXPECT_NE(primero.find("id=\"BR3234" + std::to_string(menusAntes + 1) + "\""), std::string::npos);
  EXPECT_NE(segundo.find("id=\"BR3234" + std::to_string(menusAntes + 6) + "\""), std::string::npos);
  connect.GetRibbonXML();
  EXPECT_EQ(p.menuCount(), menusAntes) << "a rebuild starts the counters again";
}

// ---- Actions, ribbon and refresh ----

TEST_F(ConnectPrueba, LasAccionesMuestranElAcercaDeYLaIndicacionParaDesinstalar) {
  connect.ShowAbout0(nullptr);
  EXPECT_EQ(servicios.acercaDe, 1);
  connect.Uninstall0(nullptr);
  ASSERT_EQ(servicios.mensajes.size(), 1u);
  EXPECT_EQ(servicios.mensajes[0].first, "Ostrivale");
  EXPECT_EQ(
      servicios.mensajes[0].second,
      "To uninstall, close Access and then go to\r\rStart > Program Files > Ostrivale > Uninstall Ostrivale");
}

TEST_F(ConnectPrueba, LaCintaCargadaArrancaElRelojQueLaInvalidaHastaDesconectar) {
  auto cinta = com::Crea<anfitrion::CintaFalsa>();
  try {
    // Before ribbonLoaded there is no ribbon to invalidate, and the call fails with error 91
    // instead of doing nothing.
    connect.InvalidateRibbon();
    FAIL() << "no ribbon yet";
  } catch (const ErrorComplemento& e) {
    EXPECT_EQ(e.Numero(), 91);
  }
  connect.ribbonLoaded(cinta.get());
  EXPECT_EQ(connect.oRibbon(), cinta.get());
  EXPECT_EQ(modulo.gRibbon(), cinta.get());
  // ASSERT, because tick is empty unless the refresh is loaded and the calls below would throw.
  ASSERT_TRUE(servicios.cargado);
  // The test calls the callback by hand, so no time passes and the count is exact: one
  // invalidation per tick.
  servicios.tick();
  servicios.tick();
  EXPECT_EQ(cinta->invalidaciones, 2);
  connect.InvalidateRibbon();
  EXPECT_EQ(cinta->invalidaciones, 3);

  // A ribbon that refuses (the host closing) neither ends nor stops the timer.
  cinta->rehusa = true;
  // The timer callback swallows the refusal, but a direct call passes it on.
  EXPECT_NO_THROW(servicios.tick());
  EXPECT_THROW(connect.InvalidateRibbon(), ErrorComplemento);
  cinta->rehusa = false;

  // Disconnecting unloads the timer, so no later tick reaches a host that is closing.
  connect.AddinInstance_OnDisconnection(0, nullptr);
  EXPECT_FALSE(servicios.cargado);
  EXPECT_EQ(connect.oRibbon(), cinta.get()) << "the references stay until the host releases the add-in";
}

}  // namespace
}  // namespace ostrivale
