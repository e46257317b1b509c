#include "tests/ventanas/ProgramaEnVentanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWindow>

#include "app/RegistroPrograma.h"
#include "core/ActualizacionSQL.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "core/ui/mdiZQV.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/Unidades.h"
#include "sections/sec1/diagrama/AlmacenDiagrama.h"
#include "sections/sec1/diagrama/Diagrama.h"
#include "tests/support/Herramientas.h"
#include "tests/support/ReporteClasificado.h"
#include "tests/ventanas/Aperturas.h"
#include "tests/ventanas/EntradaReal.h"

namespace zqv::pruebas {

namespace {

// Who a widget is, for a failure message: its object names up to its window.
QString Nombre(const QWidget* w) {
  QStringList nombres;
  for (; w; w = w->parentWidget()) {
    const QString n =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    nombres.prepend(n);
    if (qobject_cast<const ui::Forma*>(w)) break;
  }
  return nombres.join(QLatin1Char('/'));
}

// The window that carries a pop-up on screen: a form's sub-window in the frame, or itself.
QWidget& Ventana_De(QWidget& emergente) {
  auto* forma = qobject_cast<ui::Forma*>(&emergente);
  return forma ? *forma->Ventana() : emergente;
}

// A rectangle as a failure message shows it: "(x,y w×h)".
QString Texto(const QRect& r) {
  return QStringLiteral("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

QStringList ProgramaEnVentanas::Formas_Del_Programa() {
  static const bool registradas = [] {
    app::Registra_Formas_Programa();
    return true;
  }();
  (void)registradas;
  return core::Formas_Registradas();
}

const QSet<QString>& ProgramaEnVentanas::Formas_Fuera_Del_Marco() {
  static const QSet<QString> nombres = {
      QStringLiteral("frmPrincipal"),
      QStringLiteral("frmMenu2"),
      QStringLiteral("frmReloj"),
      QStringLiteral("frmRespaldo"),
      QStringLiteral("frmRecuperaRespaldo"),
      QStringLiteral("frmAsistenteR2"),
      QStringLiteral("frmImportarExcel"),
      QStringLiteral("frmImportar4_3"),
      QStringLiteral("frmExportar"),
  };
  return nombres;
}

const QMap<QString, QString>& ProgramaEnVentanas::Ventanas_Sin_Abridor() {
  static const QMap<QString, QString> nombres = {
      // The diagram's pop-up menu offers "Sección 2.1.2" beside "Sección 2.1.1" and opens only the
      // latter's dialog; no other window opens these two.
      {QStringLiteral("frmSec1_1Pop2_12"),
       QStringLiteral("el menú del diagrama ofrece la sección 2.1.2 y no abre su diálogo; ninguna ventana lo abre")},
      {QStringLiteral("frmSec1_1Pop2_3"), QStringLiteral("ninguna ventana del programa abre el diálogo de la sección 2.3")},
      // The record forms of a generated waste's transfers and of an acquired waste's origins open
      // from buttons their openers keep hidden; the grids' last columns open the pop-up grids of
      // the same rows instead.
      {QStringLiteral("frmResSolid2"),
       QStringLiteral("el botón «Transferencia» de frmResSolid1 que la abre está oculto; su última columna abre "
                      "frmSec4_1BEsta")},
      {QStringLiteral("frmResSolid4"),
       QStringLiteral("el botón «Procedencia» de frmResSolid3 que la abre está oculto; su última columna abre "
                      "frmSec4_1BEsta2")},
  };
  return nombres;
}

void ProgramaEnVentanas::SetUp() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    ZQV_FALTA_HERRAMIENTA("real windows need Qt's xcb platform on an X server");
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Formas_Del_Programa();
  carpeta = std::make_unique<CarpetaAplicacionTemporal>();
  ASSERT_TRUE(carpeta->Valida()) << carpeta->Error().toStdString();
  servicio = std::make_unique<ServicioUIVentanas>();

  // The start-up as the program runs it, and the report as the catalogue hands it over.
  core::Reinicia_Globales();
  core::Globales& g = core::G();
  g.gnAnioCambioCatalogo = 2011;
  g.gwsEspacio = &db::Workspace::Default();
  g.gdbBase = g.gwsEspacio->OpenDatabase(carpeta->Ruta_Base());
  core::Ejecuta_Actualizacion_SQL();
  g.gbEdicionEstatal = core::Verifica_Archivos_Estatales();
  ASSERT_TRUE(g.gbEdicionEstatal);
  core::Carga_Colores_Celdas();
  g.gsJurisdiccion = QStringLiteral("E");
  g.gnAnioReporte = kAnio;
  g.gsReporte = {kClave, kNra};
  Crea_Reporte_Clasificado(g.gdbBase, kClave, kNra, kAnio, QStringLiteral("Fundidora del Norte"));

  auto* marco = new core::mdiZQV();
  marco->SetLiberarAlDescargar(true);
  marco->Show();
  core::Abre_Forma(QStringLiteral("frmMenu2"));
  ASSERT_TRUE(Sincroniza());
  ASSERT_TRUE(Marco());
  for (const char* n : {"frmMenu2", "frmReloj", "frmFondo"})
    if (ui::Forma* f = ui::Forms::Busca(QLatin1String(n))) permanentes << f;
  ASSERT_EQ(permanentes.size(), 3);
}

void ProgramaEnVentanas::TearDown() {
  if (!servicio) return;
  // Unloading the frame ends the program's work: it unloads every window and closes the database.
  if (ui::MarcoMDI* marco = Marco()) marco->Unload();
  ui::Forms::DescargaTodas();
  // A window that a No kept open (its question asks whether to go on and drop its edits) goes
  // with a Yes: a window left loaded would be the next test's, over a database that is gone.
  for (int intento = 0; intento < 3; ++intento) {
    bool quedan = false;
    for (ui::Forma* f : ui::Forms::Todas()) {
      if (!f->Cargada()) continue;
      quedan = true;
      servicio->Responde(ui::vbYes);
      f->Unload();
    }
    if (!quedan) break;
  }
  for (ui::Forma* f : ui::Forms::Todas())
    EXPECT_FALSE(f->Cargada()) << f->Name().toStdString() << " no se dejó cerrar al terminar la prueba";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  core::G().gdbBase.Close();
  core::Reinicia_Globales();
  servicio.reset();
  carpeta.reset();
}

QString ProgramaEnVentanas::Hasta_Que_Pase(const std::function<QString()>& revisa) {
  QString hallado;
  Hasta([&] {
    hallado = revisa();
    return hallado.isEmpty();
  });
  return hallado;
}

void ProgramaEnVentanas::Deja_Vigilar() {
  TicksVigias ticks;
  ticks.Cuenta();
  Hasta([&] { return ticks.Llegan_A(ServicioUIVentanas::kTicksVigia); });
}

ui::MarcoMDI* ProgramaEnVentanas::Marco() const { return ui::MarcoMDI::Actual(); }

QStringList ProgramaEnVentanas::Ventanas_Del_Programa() {
  QStringList nombres = Formas_Del_Programa();
  for (const Apertura& a : Aperturas())
    if (!nombres.contains(a.ventana, Qt::CaseInsensitive)) nombres << a.ventana;
  nombres.sort(Qt::CaseInsensitive);
  return nombres;
}

ReporteALlenar ProgramaEnVentanas::Reporte_Lleno() {
  ReporteALlenar r;
  r.clave = kClave;
  r.nra = kNra;
  r.anio = kAnio;
  r.estatal = true;
  r.condiciones.estatal = true;
  r.condiciones.seccionesIyII = true;
  // The classification the fixture made stays: it opens every section.
  r.intactas = {QStringLiteral("MOVSCLASIFICA")};
  r.textosNumericos = true;
  // Page 3's seconds of the coordinates (whole) and its dates, as it takes them.
  r.propios = {{QStringLiteral("esta_lnse"), [](int) { return QStringLiteral("30"); }},
               {QStringLiteral("esta_fiop"), [](int) { return QStringLiteral("15/03/1990"); }},
               {QStringLiteral("ctcd_farz"), [](int) { return QStringLiteral("01/02/2000"); }},
               {QStringLiteral("esta_pcap"), [](int) { return QStringLiteral("SN"); }}};
  // Table 2.2's rows as its pickers write them: a parameter of the rows' norm (NOM-043's
  // particles), a concentration unit, a control system and a method of the shipped catalogues,
  // without the other texts that only an "Otro" entry carries.
  const auto clave = [](const char* c) { return [t = QString::fromLatin1(c)](int) { return QVariant(t); }; };
  const auto nulo = [](int) { return QVariant(); };
  for (const char* c : {"copn_para_norm", "sieq_para_norm"}) r.propios[QLatin1String(c)] = [](int) { return QVariant(13); };
  for (const char* c : {"copn_vmp_unid", "copn_unid_prom"}) r.propios[QLatin1String(c)] = clave("16");
  r.propios[QStringLiteral("sieq_equi")] = clave("FM");
  r.propios[QStringLiteral("copn_mce")] = clave("MD");
  r.propios[QStringLiteral("copn_efic")] = clave("95");
  for (const char* c : {"copn_otro_para", "copn_otra_unid", "sieq_otro", "copn_otro_mce"}) r.propios[QLatin1String(c)] = nulo;
  return r;
}

void ProgramaEnVentanas::Llena_Reporte_Lleno() {
  if (reporteLleno) return;
  db::Database& base = core::G().gdbBase;
  Llena_Reporte(base, Reporte_Lleno());
  {
    // The windows meet the report classified as the fixture made it, every section applying.
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS n FROM MOVSCLASIFICA WHERE ctcd_clve_sis = ?"), {kClave}, db::dbOpenSnapshot);
    EXPECT_EQ(rs[QStringLiteral("n")].toInt(), 1) << "el reporte lleno perdió su clasificación";
    rs.Close();
  }
  // The diagram as its editor stores one, which the filled rows of its tables are not: processes
  // numbered as the filled rows of the other tables name them (1 and 2, or 2 and 3 where a number
  // is kept as text), each with its emission to the air.
  for (const auto& [tabla, campo] : {std::pair{"DIAGRAMA", "diag_clve_sis"}, std::pair{"NODOS", "nodo_clve_sis"},
                                     std::pair{"LINKS", "link_clve_sis"}, std::pair{"DESCPRO", "depro_clve_sis"},
                                     std::pair{"TRANSFEREN", "tran_clve_sis"}})
    Ejecuta(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(tabla), QLatin1String(campo)), {kClave});
  Ejecuta(QStringLiteral("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb) VALUES (?, 1, 1, ?)"),
          {kClave, QStringLiteral("Fundición")});
  diagrama::Diagrama d;
  for (int numero = 1; numero <= 3; ++numero) {
    const int caja = diagrama::Agrega_Proceso(d, 1500 + 2500 * float(numero - 1), 1500, true);
    d.Node(caja).text = QStringLiteral("Fusión %1").arg(numero);
    d.Node(caja + diagrama::kDesplazamientoEtiqueta).text = QString::number(numero);
    // The indicators follow the box in their order.
    d.Node(caja + 1 + 4).hidden = false;
    EXPECT_EQ(d.Node(caja + 1 + 4).tag, diagrama::Claves_Indicadores()[4]);
  }
  diagrama::Guarda_Diagrama_En_Base_De_Datos(d, 1);
  // The solid-waste registers, which the backup does not carry: a waste generated with its
  // transport, and one acquired with its supplier.
  Ejecuta(QStringLiteral("INSERT INTO GEMATRARUM (gema_clve_sis, gema_clve, gema_area, gema_tire, gema_clas, gema_resi, "
                         "gema_cant, gema_unid, gema_alma) VALUES (?, 1, 'PR', 'RSU', 'C1', 'RES-01', 2.5, '3', 'CT')"),
          {kClave});
  Ejecuta(QStringLiteral("INSERT INTO TRARESISOL (trar_clve_sis, trar_clve_gema, trar_clve, trar_frec, trar_cant, "
                         "trar_unid, trar_mane, trar_nomb, trar_ubic) VALUES (?, 1, 1, 'D', 2.5, '3', 'RC', ?, ?)"),
          {kClave, QStringLiteral("Transportes del Norte"), QStringLiteral("Monterrey")});
  Ejecuta(QStringLiteral("INSERT INTO RERESO (rere_clve_sis, rere_clve, rere_tire, rere_clas, rere_resi, rere_auto, "
                         "rere_cant, rere_unid) VALUES (?, 1, 'RSU', 'C1', 'RES-01', 'AU-7', 2.5, '3')"),
          {kClave});
  Ejecuta(QStringLiteral("INSERT INTO ESPRORE (espr_clve_sis, espr_clve_rere, espr_clve, espr_nomb, espr_dire, espr_cant, "
                         "espr_unid) VALUES (?, 1, 1, ?, ?, 2.5, '3')"),
          {kClave, QStringLiteral("Proveedora del Centro"), QStringLiteral("Av. Juárez 12")});
  // Table 4.2.2's stored wastes show only with a key of the shipped catalogue.
  Ejecuta(QStringLiteral("UPDATE GENALREP SET garp_id_rp = ? WHERE garp_clve_sis = ?"), {Primer_Residuo(), kClave});
  // Table 4.3 by company, which the backup does not carry either: the establishment's own wastes,
  // one named by its norm key, one by its identification key and a mark, each complete (quantity
  // and unit), as that window stores them.
  for (const auto& [tabla, campo] : {std::pair{"EMARESPE", "emar_clve_sis"}, std::pair{"MANREPE", "marp_clve_sis"},
                                     std::pair{"TRAEMAREP", "tram_clve_sis"}})
    Ejecuta(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(tabla), QLatin1String(campo)), {kClave});
  Ejecuta(QStringLiteral("INSERT INTO EMARESPE (emar_clve_sis, emar_clve_emp, emar_nra) VALUES (?, 99999, ?)"),
          {kClave, kNra});
  Ejecuta(QStringLiteral("INSERT INTO MANREPE (marp_clve_sis, marp_clve_emp, marp_clve, marp_nom, marp_clve_res, "
                         "marp_c, marp_tipo, marp_moda, marp_cant, marp_unid) VALUES (?, 99999, 1, 'RP1.1/01', NULL, "
                         "NULL, 'TDE', 'RE1', 1234.0625, '2'), (?, 99999, 2, NULL, 'A1', 'X', 'TDE', 'RE1', 2.5, '3')"),
          {kClave, kClave});
  reporteLleno = true;
}

QPointer<ui::Forma> ProgramaEnVentanas::Abre_Del_Registro(const QString& nombre) {
  const auto salta = [](const std::string& por) { GTEST_SKIP() << por; };
  if (Formas_Fuera_Del_Marco().contains(nombre)) {
    salta("no se abre dentro del marco");
    return {};
  }
  if (const auto sin = Ventanas_Sin_Abridor().find(nombre); sin != Ventanas_Sin_Abridor().end()) {
    salta(sin.value().toStdString());
    return {};
  }
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  if (const Apertura* a = Apertura_De(nombre)) {
    if (a->modal) {
      ADD_FAILURE() << nombre.toStdString() << " es modal: se recorre dentro de Con_Ventana";
      return {};
    }
    return Abre_Por_Apertura(*a);
  }
  QPointer<ui::Forma> forma = Abre(nombre);
  if (forma && forma->Cargada() && forma->Visible()) {
    if (preparaVentana) Prepara(*forma);
    return forma;
  }
  ADD_FAILURE() << nombre.toStdString()
                << " no queda a la vista al abrirse desde el menú, y el registro de aperturas no dice desde qué "
                   "ventana la abre su usuario";
  return {};
}

void ProgramaEnVentanas::Con_Ventana(const QString& nombre, const std::function<void(QPointer<ui::Forma>)>& cuerpo,
                                     const Apertura* como) {
  const Apertura* a = como ? como : Apertura_De(nombre);
  if (!a || !a->modal) {
    if (como) Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    QPointer<ui::Forma> forma = como ? Abre_Por_Apertura(*como) : Abre_Del_Registro(nombre);
    if (!forma) return;
    cuerpo(forma);
    Cierra(forma);
    // What opened it too, so that the next walk opens the same windows afresh.
    for (const Apertura* abridor = a; abridor; abridor = Apertura_De(abridor->abridor))
      Cierra(ui::Forms::Busca(abridor->abridor));
    return;
  }
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  Abre_Por_Apertura(*a, cuerpo);
}

QPointer<ui::Forma> ProgramaEnVentanas::Abre_Abridor(const QString& nombre) {
  if (const Apertura* a = Apertura_De(nombre)) return Abre_Por_Apertura(*a);
  QPointer<ui::Forma> forma = Abre(nombre);
  if (forma && forma->Cargada() && forma->Visible()) {
    Prepara(*forma);
    return forma;
  }
  ADD_FAILURE() << nombre.toStdString() << " no queda a la vista al abrirse desde el menú";
  return {};
}

QPointer<ui::Forma> ProgramaEnVentanas::Abre_Por_Apertura(const Apertura& a,
                                                         const std::function<void(QPointer<ui::Forma>)>& cuerpo) {
  Llena_Reporte_Lleno();
  QPointer<ui::Forma> abridor = Abre_Abridor(a.abridor);
  if (!abridor) return {};
  const QList<ui::Forma*> cargadas = ui::Forms::Todas();
  const QSet<ui::Forma*> antes(cargadas.begin(), cargadas.end());
  const qsizetype mensajes = servicio->Mensajes().size();
  const auto nueva = [&]() -> ui::Forma* {
    for (ui::Forma* f : ui::Forms::Todas())
      if (f->Name().compare(a.ventana, Qt::CaseInsensitive) == 0 && f->Cargada() && f->Visible() && !antes.contains(f))
        return f;
    return nullptr;
  };
  const auto dijo = [&] {
    return servicio->Mensajes().size() > mensajes
               ? QStringLiteral("; dijo: ") + servicio->Mensajes().mid(mensajes).join(QStringLiteral(" / "))
               : QString();
  };
  if (a.modal) {
    bool visto = false;
    servicio->AlMostrarModal([&](ui::Forma& f) {
      if (visto || f.Name().compare(a.ventana, Qt::CaseInsensitive) != 0) return;
      visto = true;
      // The hand that clicked lets go while the dialog is up.
      real::Suelta_Boton();
      Sincroniza();
      if (cuerpo) cuerpo(&f);
    });
    a.abre(*abridor, *servicio);
    servicio->AlMostrarModal(nullptr);
    Sincroniza();
    EXPECT_TRUE(visto) << a.ventana.toStdString() << " no se abrió desde " << a.abridor.toStdString() << " ("
                       << a.como.toStdString() << ")" << dijo().toStdString();
    Cierra(abridor);
    return {};
  }
  a.abre(*abridor, *servicio);
  Hasta([&] { return nueva() != nullptr; }, 5000);
  Sincroniza();
  QPointer<ui::Forma> forma = nueva();
  if (!forma)
    ADD_FAILURE() << a.ventana.toStdString() << " no se abrió desde " << a.abridor.toStdString() << " ("
                  << a.como.toStdString() << ")" << dijo().toStdString();
  return forma;
}

ui::Forma* ProgramaEnVentanas::Abre(const QString& nombre) {
  // The user's click on the menu entry activates the frame, as a click from the X server does.
  if (ui::MarcoMDI* marco = Marco();
      marco && marco->windowHandle() && QGuiApplication::focusWindow() != marco->windowHandle()) {
    marco->windowHandle()->requestActivate();
    Sincroniza();
  }
  ui::Forma* forma = core::Abre_Forma(nombre);
  Sincroniza();
  return forma;
}

void ProgramaEnVentanas::Cierra(ui::Forma* forma) {
  if (!forma) return;
  QPointer<ui::Forma> f(forma);
  // Questions are answered No where they offer it, the service's rule without an answer queued.
  for (int intento = 0; intento < 3 && f && f->Cargada(); ++intento) {
    f->Unload();
    Sincroniza();
  }
  // Whatever the form opened and left loaded goes with it.
  for (ui::Forma* otra : ui::Forms::Todas()) {
    if (otra == Marco() || permanentes.contains(otra)) continue;
    if (otra->Cargada()) otra->Unload();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Sincroniza();
}

// The fixture's input is the user's: the X server's own keys and clicks (EntradaReal), which move
// the focus and the activation as a hand does.
void ProgramaEnVentanas::Tecla(int tecla, Qt::KeyboardModifiers mods) { real::Tecla(tecla, mods); }

void ProgramaEnVentanas::Escribe(const QString& texto) { real::Escribe(texto); }

void ProgramaEnVentanas::Clic(QWidget* w, const QPoint& punto) { real::Clic(w, punto); }

void ProgramaEnVentanas::Clic(QWidget* w) { real::Clic(w); }

void ProgramaEnVentanas::Clic_Celda(ui::FlexGrid& grid, int fila, int columna) { real::Clic_Celda(grid, fila, columna); }

bool ProgramaEnVentanas::Pide_Cierre(ui::Forma& forma) {
  QMdiSubWindow* sub = forma.SubVentana();
  if (!sub) {
    // A pop-up editor laid inside another window has no close box of its own: the window around
    // it (the main frame) is not it.
    if (!forma.isWindow()) return false;
    if (!forma.window()->isVisible() || forma.window()->windowFlags().testFlag(Qt::FramelessWindowHint)) return false;
    real::Cierra_Ventana(&forma);
    return true;
  }
  const QRect cierre = Cuadro_De_Cierre(*sub);
  if (!cierre.isValid()) return false;
  real::Clic(sub, cierre.center());
  return true;
}

QRect ProgramaEnVentanas::Cuadro_De_Cierre(QMdiSubWindow& sub) {
  if (sub.windowFlags().testFlag(Qt::FramelessWindowHint) || !sub.windowFlags().testFlag(Qt::WindowCloseButtonHint))
    return {};
  QStyleOptionTitleBar barra;
  barra.initFrom(&sub);
  barra.subControls = QStyle::SC_All;
  barra.titleBarFlags = sub.windowFlags();
  barra.titleBarState = sub.windowState();
  const int borde = sub.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &sub);
  const int alto = sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, &sub);
  barra.rect = QRect(borde, borde, sub.width() - 2 * borde, alto - borde);
  const QRect cierre = sub.style()->subControlRect(QStyle::CC_TitleBar, &barra, QStyle::SC_TitleBarCloseButton, &sub);
  return cierre.isValid() ? cierre : QRect();
}

QString ProgramaEnVentanas::Valor_De_Celda(const QString& celda) {
  static const QRegularExpression pieza(QStringLiteral("^\\[[^:\\]]+:([^\\]]*)\\]$"));
  const QString texto = celda.trimmed();
  if (const auto m = pieza.match(texto); m.hasMatch()) return m.captured(1).trimmed();
  return texto;
}

bool ProgramaEnVentanas::Tiene_Guardar(ui::Forma& forma) {
  for (const QObject* o : forma.findChildren<QObject*>())
    if (ui::Orden_De(o) == ui::ClaseOrden::Guardado) return true;
  return false;
}

bool ProgramaEnVentanas::Cierra_Como_Usuario(ui::Forma& forma) {
  const auto cierra = [](const QString& texto) {
    return QString(texto).remove(u'&').trimmed().startsWith(QLatin1String("Cerrar"), Qt::CaseInsensitive);
  };
  for (QWidget* w : forma.findChildren<QWidget*>()) {
    if (!real::A_La_Vista(w) || ui::MarcoMDI::FormaDe(w) != &forma) continue;
    auto* boton = qobject_cast<QAbstractButton*>(w);
    auto* imagen = qobject_cast<ui::Image*>(w);
    // A tool strip's pictures of commands, whose words they show, end with its closing.
    const bool cerrar = imagen && imagen->objectName() == u"imgComando" && imagen->Index() == 4;
    if ((boton && cierra(boton->text())) || cerrar || (imagen && cierra(w->toolTip()))) {
      real::Clic(w);
      return true;
    }
  }
  return Pide_Cierre(forma);
}

QString ProgramaEnVentanas::Revisa_Al_Frente(ui::Forma& forma) const {
  ui::MarcoMDI* marco = Marco();
  if (!marco) return QStringLiteral("no hay marco principal");
  if (!forma.Visible()) return forma.Name() + QStringLiteral(" no está visible");
  QWidget* activa = QApplication::activeWindow();
  QWidget* esperada = forma.SubVentana() ? static_cast<QWidget*>(marco) : forma.window();
  if (activa != esperada)
    return QStringLiteral("la ventana activa es %1, no %2")
        .arg(activa ? Nombre(activa) : QStringLiteral("ninguna"), Nombre(esperada));
  if (forma.SubVentana() && marco->Area()->activeSubWindow() != forma.SubVentana()) {
    QMdiSubWindow* otra = marco->Area()->activeSubWindow();
    return QStringLiteral("el hijo activo del marco es %1, no %2")
        .arg(otra ? Nombre(otra->widget()) : QStringLiteral("ninguno"), forma.Name());
  }
  return Revisa_A_La_Vista(forma);
}

QString ProgramaEnVentanas::Revisa_A_La_Vista(ui::Forma& forma) {
  const QPoint centro = forma.mapToGlobal(forma.rect().center());
  QWidget* alCentro = QApplication::widgetAt(centro);
  if (!alCentro || (alCentro != &forma && !forma.isAncestorOf(alCentro)))
    return QStringLiteral("en el centro de %1 se ve %2")
        .arg(forma.Name(), alCentro ? Nombre(alCentro) : QStringLiteral("nada"));
  return {};
}

QString ProgramaEnVentanas::Revisa_Emergente(QWidget& emergente) const {
  const QString quien = Nombre(&emergente);
  QWidget& ventana = Ventana_De(emergente);
  if (!ventana.isVisible()) return quien + QStringLiteral(" no está visible");
  if (ventana.width() <= 1 || ventana.height() <= 1)
    return QStringLiteral("%1 mide %2×%3").arg(quien).arg(ventana.width()).arg(ventana.height());
  ui::MarcoMDI* marco = Marco();
  if (!marco) return {};
  // A child of the frame's area is seen only within the area's visible part; a control of a
  // form within the form; anything else only within the frame.
  QWidget* vista = marco->Area()->viewport();
  QRect limite = Global(*marco);
  if (ventana.parentWidget() == vista)
    limite = Global(*vista);
  else if (vista->isAncestorOf(&ventana))
    limite = Global(*ventana.parentWidget()) & Global(*vista);
  const QRect r = Global(ventana);
  if (!limite.contains(r))
    return QStringLiteral("%1 ocupa %2, fuera de %3").arg(quien, Texto(r), Texto(limite));
  // A list shows its entries whole, none cut at the list's edge.
  QList<QListView*> listas = ventana.findChildren<QListView*>();
  if (auto* propia = qobject_cast<QListView*>(&ventana)) listas << propia;
  for (QListView* lista : listas)
    if (lista->isVisible() && lista->model() && lista->model()->rowCount() > 0 &&
        lista->sizeHintForColumn(0) > lista->viewport()->width())
      return QStringLiteral("%1: la lista %2 corta sus entradas (%3 px en %4 px)")
          .arg(quien, lista->objectName())
          .arg(lista->sizeHintForColumn(0))
          .arg(lista->viewport()->width());
  return {};
}

QString ProgramaEnVentanas::Revisa_Junto_Al_Menu(ui::Forma& forma) const {
  ui::Forma* menu = ui::Forms::Busca(QStringLiteral("frmMenu2"));
  if (!menu || !menu->Visible()) return QStringLiteral("el menú de secciones no está a la vista");
  if (!forma.Visible()) return forma.Name() + QStringLiteral(" no está visible");
  const QRect m = Global(*menu->Ventana());
  const QRect f = Global(*forma.Ventana());
  if (f.left() <= m.right())
    return QStringLiteral("%1 ocupa x=%2..%3, sobre el menú de secciones, que llega a x=%4 (marco de %5)")
        .arg(forma.Name())
        .arg(f.left())
        .arg(f.right())
        .arg(m.right())
        .arg(Marco() ? Marco()->width() : 0);
  return {};
}

namespace {

// The window a pop-up may lie in, on the screen: the frame's area for a window of its own, the
// window that holds a control.
QRect Limite_De(QWidget& ventana) {
  QWidget* padre = ventana.parentWidget();
  if (padre) return Global(*padre);
  const QScreen* pantalla = ventana.screen();
  return pantalla ? pantalla->availableGeometry() : QRect();
}

QString Describe(const QString& quien, const QRect& r, const QRect& celda) {
  return QStringLiteral("%1 ocupa %2, su celda %3").arg(quien, Texto(r), Texto(celda));
}

// The room, in pixels, that `dentro` leaves under the cell and above it for a pop-up lying at
// `r`, the visible command buttons of `forma` (outside the grid) in the pop-up's columns taken
// out; the larger side.
int Libre_Junto_A_Celda(ui::Forma& forma, ui::FlexGrid& grid, const QRect& r, const QRect& celda,
                        const QRect& dentro) {
  int abajo = dentro.bottom(), arriba = dentro.top();
  for (QPushButton* boton : forma.findChildren<QPushButton*>()) {
    const QRect b = Global(*boton);
    if (!boton->isVisible() || b.intersects(Global(grid)) || b.right() < r.left() || b.left() > r.right())
      continue;
    if (b.bottom() > celda.bottom()) abajo = std::min(abajo, b.top() - 1);
    if (b.top() < celda.top()) arriba = std::max(arriba, b.bottom() + 1);
  }
  return std::max(abajo - celda.bottom(), celda.top() - arriba);
}

}  // namespace

QRect ProgramaEnVentanas::Celda_En_Pantalla(ui::FlexGrid& grid) {
  QRect celda(ui::TwipsAPixeles(grid.CellLeft()), ui::TwipsAPixeles(grid.CellTop()),
              ui::TwipsAPixeles(grid.CellWidth()), ui::TwipsAPixeles(grid.CellHeight()));
  const QRect vista = celda & grid.viewport()->geometry();
  if (vista.isValid()) celda = vista;
  return QRect(grid.mapToGlobal(celda.topLeft()), celda.size());
}

QString ProgramaEnVentanas::Revisa_Junto_A_Celda(QWidget& emergente, ui::FlexGrid& grid,
                                                 const QRect& celda) const {
  QWidget& ventana = Ventana_De(emergente);
  const QRect r = Global(ventana);
  const QRect limite = Limite_De(ventana);
  // Moved left by the right edge of the frame's area, or of the form it is kept inside.
  const ui::Forma* duena = ui::MarcoMDI::FormaDe(&grid);
  const bool alBorde = r.right() >= limite.right() - 1 || (duena && r.right() == Global(*duena).right());
  const int holgura = 4;
  const bool debajo = r.top() > celda.bottom() - holgura && r.top() <= celda.bottom() + holgura;
  const bool encima = r.bottom() < celda.top() + holgura && r.bottom() >= celda.top() - holgura;
  if ((!debajo && !encima) || r.left() > celda.left() + holgura || r.right() < celda.right() ||
      (!alBorde && r.left() < celda.left() - holgura))
    return Describe(Nombre(&emergente), r, celda);
  return {};
}

QString ProgramaEnVentanas::Revisa_Botones_Libres(QWidget& emergente, ui::FlexGrid& grid,
                                                  const QRect& celda) const {
  QWidget& ventana = Ventana_De(emergente);
  ui::Forma* duena = ui::MarcoMDI::FormaDe(&grid);
  if (!duena) return {};
  const QRect r = Global(ventana);
  const QRect limite = Limite_De(ventana);
  QStringList cubiertos;
  for (QPushButton* boton : duena->findChildren<QPushButton*>())
    if (boton->isVisible() && !Global(*boton).intersects(Global(grid)) && r.intersects(Global(*boton)))
      cubiertos << (boton->text().isEmpty() ? boton->objectName() : boton->text());
  if (cubiertos.isEmpty()) return {};
  const int libre = Libre_Junto_A_Celda(*duena, grid, r, celda, limite);
  if (r.height() > libre) return {};
  return QStringLiteral("%1 tapa %2 aunque cabía en %3 px junto a la celda: %4")
      .arg(Nombre(&emergente), cubiertos.join(QStringLiteral(", ")))
      .arg(libre)
      .arg(Describe(QString(), r, celda));
}

QString ProgramaEnVentanas::Revisa_Dentro_De_Su_Forma(QWidget& emergente, ui::FlexGrid& grid,
                                                      const QRect& celda) const {
  QWidget& ventana = Ventana_De(emergente);
  ui::Forma* duena = ui::MarcoMDI::FormaDe(&grid);
  if (!duena) return {};
  const QRect r = Global(ventana);
  const QRect dentro = Global(*duena) & Limite_De(ventana);
  if (dentro.contains(r) || r.width() > dentro.width()) return {};
  const int libre = Libre_Junto_A_Celda(*duena, grid, r, celda, dentro);
  if (r.height() > libre) return {};
  return QStringLiteral("%1 sale de %2 aunque cabía dentro en %3 px junto a la celda: %4")
      .arg(Nombre(&emergente), duena->Name())
      .arg(libre)
      .arg(Describe(QString(), r, celda));
}

QStringList ProgramaEnVentanas::Encabezados_Cortados(ui::FlexGrid& grid) const {
  QStringList cortados;
  const QFontMetrics medida(grid.font());
  const bool combina = grid.MergeCells() != ui::FlexGrid::flexMergeNever;
  for (int r = 0; r < grid.FixedRows(); ++r) {
    for (int c = 0; c < grid.Cols(); ++c) {
      const QString texto = grid.TextMatrix(r, c);
      if (texto.trimmed().isEmpty() || grid.ColWidth(c) <= 0 || grid.RowHeight(r) <= 0) continue;
      // A merged block is measured once, from its first cell.
      const bool igualIzquierda = c > 0 && grid.TextMatrix(r, c - 1) == texto;
      const bool igualArriba = r > 0 && grid.TextMatrix(r - 1, c) == texto;
      if (combina && ((igualIzquierda && grid.MergeRow(r)) || (igualArriba && grid.MergeCol(c)))) continue;
      int c1 = c, r1 = r;
      if (combina && grid.MergeRow(r))
        while (c1 + 1 < grid.Cols() && grid.TextMatrix(r, c1 + 1) == texto) ++c1;
      if (combina && grid.MergeCol(c))
        while (r1 + 1 < grid.FixedRows() && grid.TextMatrix(r1 + 1, c) == texto) ++r1;
      int ancho = 0, alto = 0;
      for (int k = c; k <= c1; ++k) ancho += ui::TwipsAPixeles(grid.ColWidth(k));
      for (int k = r; k <= r1; ++k) alto += ui::TwipsAPixeles(grid.RowHeight(k));
      // The margins the grid leaves around a cell's text.
      ancho -= 7;
      alto -= 3;
      const int banderas = grid.WordWrap() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
      const QRect necesita = medida.boundingRect(QRect(0, 0, std::max(1, ancho), 100000), banderas, texto);
      if (necesita.width() > ancho || necesita.height() > alto)
        cortados << QStringLiteral("\"%1\" (%2×%3, necesita %4×%5)")
                        .arg(texto)
                        .arg(ancho)
                        .arg(alto)
                        .arg(necesita.width())
                        .arg(necesita.height());
    }
  }
  return cortados;
}

QList<QWidget*> ProgramaEnVentanas::Listas_Visibles(ui::Forma& forma) {
  QList<QWidget*> r;
  for (QWidget* w : forma.findChildren<QWidget*>()) {
    if (!w->isVisible() || !(qobject_cast<QListWidget*>(w) || qobject_cast<QComboBox*>(w))) continue;
    // A drop-down box's own list, or a list inside another list's box, is counted with its box.
    bool dentro = false;
    for (QWidget* p = w->parentWidget(); p && p != &forma; p = p->parentWidget())
      if (qobject_cast<QComboBox*>(p) || qobject_cast<ui::FlexGrid*>(p)) dentro = true;
    if (!dentro) r << w;
  }
  return r;
}

void ProgramaEnVentanas::Con_Cada_Opcion(const QPointer<ui::Forma>& forma, const std::function<void()>& recorre) {
  recorre();
  if (!forma) return;
  QList<QPointer<ui::OptionButton>> opciones;
  for (ui::OptionButton* o : forma->findChildren<ui::OptionButton*>()) opciones << o;
  for (const QPointer<ui::OptionButton>& o : opciones) {
    if (!forma || !forma->Cargada()) break;
    if (!o || !o->isVisible() || !o->isEnabled() || o->isChecked()) continue;
    real::Clic(o);
    Deja_Vigilar();
    if (forma && forma->Cargada() && o && o->isChecked()) recorre();
  }
}

QList<QWidget*> ProgramaEnVentanas::Emergentes_Visibles(const ui::Forma* excepto) const {
  QList<QWidget*> r;
  for (ui::Forma* f : ui::Forms::Todas()) {
    if (f == excepto || f == Marco() || permanentes.contains(f)) continue;
    if (f->Cargada() && f->Visible()) r << f;
  }
  if (QWidget* lista = QApplication::activePopupWidget()) r << lista;
  return r;
}

QList<QPointer<QWidget>> ProgramaEnVentanas::Vigiladas(const QList<QWidget*>& ventanas) {
  QList<QPointer<QWidget>> r;
  for (QWidget* w : ventanas) r << w;
  return r;
}

void ProgramaEnVentanas::Cierra_Emergentes_Nuevas(const ui::Forma* excepto, const QList<QWidget*>& abiertas) {
  for (const QPointer<QWidget>& w : Vigiladas(Emergentes_Visibles(excepto))) {
    if (!w || abiertas.contains(w.data())) continue;
    auto* otra = qobject_cast<ui::Forma*>(w.data());
    if (otra && otra->SubVentana())
      otra->Unload();
    else if (otra)
      otra->Hide();
    else
      w->hide();
  }
}

void ProgramaEnVentanas::Foto(const QString& nombre) const {
  const QString carpetaFotos = qEnvironmentVariable("ZQV_FOTOS_VENTANAS");
  if (carpetaFotos.isEmpty()) return;
  QDir().mkpath(carpetaFotos);
  if (QScreen* pantalla = QGuiApplication::primaryScreen())
    pantalla->grabWindow(0).save(carpetaFotos + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

void ProgramaEnVentanas::Ejecuta(const QString& sql, const QVariantList& valores) {
  core::G().gdbBase.Execute(sql, valores, db::dbFailOnError);
}

QString ProgramaEnVentanas::Primer_Residuo() const {
  auto rs = core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT ctrp_id_rp FROM CATRP ORDER BY rowid"), {},
                                            db::dbOpenSnapshot);
  const QString codigo = rs.Eof() ? QString() : rs.Fields(0).Value().toString();
  rs.Close();
  return codigo;
}

}  // namespace zqv::pruebas
