// The commands outside the table windows' saves, run as a user runs them (clicks and keys through
// the X server) while the database file fails under them: another program holds it as
// BEGIN EXCLUSIVE does (nobody else reads it) or as BEGIN IMMEDIATE does (others still read it), or
// the application folder lies on a full disk. Each command ends whole: the file is byte for byte
// as it was, no file is left under the name a whole run gives it, the user reads what happened in
// the program's words, and once the file is free the window is usable and the same command runs
// whole. A command that needs no write runs whole where others still read.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <optional>

#include "backup/EscritorRespaldo.h"
#include "backup/ui/frmRecuperaRespaldo.h"
#include "catalogue/frmMenu2.h"
#include "catalogue/frmPrincipal.h"
#include "catalogue/frmReloj.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TreeView.h"
#include "report/ui/fmeReporteOficioWord.h"
#include "sections/sec4/empresas43/frmSec4_3_Fix.h"
#include "tests/support/Herramientas.h"
#include "tests/support/OtroPrograma.h"
#include "tests/support/lleno/CarpetaLlena.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

enum class Falla { Exclusiva, Inmediata, DiscoLleno };

const char* Nombre_Falla(Falla f) {
  switch (f) {
    case Falla::Exclusiva:
      return "Exclusiva";
    case Falla::Inmediata:
      return "Inmediata";
    case Falla::DiscoLleno:
      return "DiscoLleno";
  }
  return "";
}

class ComandoEnVentanas;

// One command as a user runs it.
struct Caso {
  const char* nombre;
  // Brings the program to the point where the user runs the command: the control the user clicks.
  std::function<QWidget*(ComandoEnVentanas&)> prepara;
  // The command has ended: what a user sees once it is done (commands that start from the
  // catalogue run after its fade). Null: the click itself ends it.
  std::function<bool(ComandoEnVentanas&)> termino;
  // The files a whole run leaves under their final names.
  std::function<QStringList(ComandoEnVentanas&)> finales;
  // Empty when the window the user is in after the failure is usable; what is wrong otherwise.
  std::function<QString(ComandoEnVentanas&)> usable;
  // The control that runs the command again once the file is free (the first one when null).
  std::function<QWidget*(ComandoEnVentanas&)> otraVez;
  // Empty when the command ran whole; what is missing otherwise.
  std::function<QString(ComandoEnVentanas&)> entero;
  // The failures that stop the command (the others let it run whole).
  std::vector<Falla> fallan;
  // The other program lets the file go as soon as the program has said what happened (a file held
  // a few seconds): the command's way back reads the file again.
  bool sueltaAlDecirlo = false;
  // The failures the command meets; every one by default.
  std::vector<Falla> corre = {Falla::Exclusiva, Falla::Inmediata, Falla::DiscoLleno};
  // The disk full but for the database: its small writes find room, the command's files do not.
  bool llenoSalvoBase = false;
};

class ComandoEnVentanas : public ProgramaEnVentanas,
                          public ::testing::WithParamInterface<std::tuple<Caso, Falla>> {
 public:
  using ProgramaEnVentanas::servicio;
  static inline const QString kEnUso = QStringLiteral("La base de datos está en uso por otro programa.");
  static inline const QString kLleno = QStringLiteral("No hay espacio suficiente en el disco para ");
  static inline const QString kNada = QStringLiteral("No se cambió nada");
  static inline const QString kGuardando = QStringLiteral("Sus cambios siguen en la ventana");

  QString Ruta_Base() const { return carpeta->Ruta_Base(); }
  QString Aplicacion(const QString& nombre) const { return sys::Ruta_Aplicacion(nombre); }
  QString Destino(const QString& nombre) const { return QDir(destino.path()).filePath(nombre); }
  QString Base_Entrega() const { return kNra + QLatin1Char('_') + QString::number(kAnio); }
  QString Lee(const QString& sql, const QVariantList& v = {}) {
    db::Recordset rs = core::G().gdbBase.OpenRecordset(sql, v, db::dbOpenSnapshot);
    return rs.Eof() ? QString() : rs.Fields(0).Value().toString();
  }

  // What the user reads: the message boxes shown since `desde`.
  QStringList Dichos(int desde) const { return servicio->Mensajes().mid(desde); }

  // A window of the program by name, once it stands on the screen and is not busy.
  template <class T = ui::Forma>
  T* Espera_Ventana(const QString& nombre) {
    T* forma = nullptr;
    Hasta([&] {
      forma = qobject_cast<T*>(ui::Forms::Busca(nombre));
      return forma && forma->Cargada() && forma->isVisible() && !forma->Ocupada();
    });
    Sincroniza();
    return forma;
  }

  // The report catalogue, reached as a user reaches it: the open table closed, the clock's Inicio.
  catalogo::frmPrincipal* Al_Catalogo() {
    if (auto* principal = catalogo::frmPrincipal::Actual(); principal && principal->isVisible())
      return principal;
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    auto* reloj = catalogo::frmReloj::Actual();
    if (!reloj) return nullptr;
    real::Clic(reloj->imgComando(0));
    auto* principal = Espera_Ventana<catalogo::frmPrincipal>(QStringLiteral("frmPrincipal"));
    if (principal) Hasta([&] { return principal->transP >= 255; });
    return principal;
  }

  // A year typed into the catalogue's year box, as a user types it over what the box shows.
  static bool Teclea_Anio(ui::ComboBox& combo, int anio) {
    const QString texto = QString::number(anio);
    if (combo.currentText() == texto) return true;
    real::Clic(&combo);
    real::Tecla(Qt::Key_A, Qt::ControlModifier);
    real::Escribe(texto);
    if (!Hasta([&] { return combo.currentText() == texto; })) return false;
    // The box checks the year typed as the user leaves it, before the command.
    real::Tecla(Qt::Key_Tab);
    return Hasta([&] { return core::G().gnAnioReporte == anio; });
  }

  // A node of a tree, found by its text, clicked as the user clicks it.
  static void Clic_Nodo(ui::TreeView& arbol, const QString& texto) {
    const QList<QTreeWidgetItem*> items = arbol.findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    if (items.isEmpty()) return;
    QTreeWidgetItem* item = items.first();
    arbol.scrollToItem(item);
    Sincroniza();
    real::Clic(arbol.viewport(), arbol.visualItemRect(item).center());
  }

  // The contact data and the criteria rows a delivery needs, as the registration pages and the
  // questionnaire leave them.
  void Datos_De_Entrega(bool conCriterios) {
    const QString anio = QString::number(kAnio);
    Ejecuta(
        QStringLiteral("INSERT INTO DIRECCION (ident_pgral, tipo_persona, calle, ctcd_anio) VALUES (?, 'M', "
                       "'Juárez', ?)"),
        {kNra, anio});
    Ejecuta(
        QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, ctcd_anio) "
                       "VALUES (?, 'M', '01', '555', ?)"),
        {kNra, anio});
    Ejecuta(QStringLiteral("INSERT INTO CORREO_ELECTRONICO (ident_pgral, tipo_persona, direccion_correo, "
                           "ctcd_anio) VALUES (?, 'M', 'a@b.mx', ?)"),
            {kNra, anio});
    if (conCriterios)
      for (int criterio : {12, 134, 184})
        Ejecuta(QStringLiteral(
                    "INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, '0')"),
                {kClave, criterio});
  }

  // The delivery window, opened from its menu entry, with its folder chosen.
  QWidget* Abre_Entrega() {
    auto* menu = catalogo::frmMenu2::Actual();
    if (!menu) return nullptr;
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    real::Clic(menu->cmdSeccion(7));
    real::Clic(menu->lblSeccion(34));
    auto* entrega = Espera_Ventana<report::fmeReporteOficioWord>(QStringLiteral("fmeReporteOficioWord"));
    if (!entrega) return nullptr;
    servicio->EligeArchivo(Destino(Base_Entrega() + QStringLiteral(".zqv")));
    real::Clic(entrega->cmdRutaArchivos);
    if (!Hasta([&] { return entrega->RutaValida(); })) return nullptr;
    return entrega->imgComando[1];
  }
  QStringList Finales_Entrega() {
    return {Destino(Base_Entrega() + QStringLiteral(".zqv")),
            Destino(Base_Entrega() + QStringLiteral(".htm")),
            Destino(QStringLiteral("Oficio_") + Base_Entrega() + QStringLiteral(".htm")),
            Aplicacion(QStringLiteral("Respaldo.zqv")),
            Aplicacion(QStringLiteral("pagina.htm")),
            Aplicacion(QStringLiteral("Oficio.htm"))};
  }
  QString Entrega_Usable() {
    auto* entrega =
        qobject_cast<report::fmeReporteOficioWord*>(ui::Forms::Busca(QStringLiteral("fmeReporteOficioWord")));
    if (!entrega || !entrega->isVisible()) return QStringLiteral("la ventana de entrega no está a la vista");
    if (!entrega->imgComando[1]->isEnabled())
      return QStringLiteral("\"Generar archivos\" quedó deshabilitado");
    return {};
  }
  QString Entrega_Entera() {
    for (const QString& f : Finales_Entrega().mid(0, 3))
      if (!QFile::exists(f)) return QStringLiteral("no se entregó ") + f;
    QFile respaldo(Destino(Base_Entrega() + QStringLiteral(".zqv")));
    if (!respaldo.open(QIODevice::ReadOnly)) return QStringLiteral("no se lee el respaldo entregado");
    if (!respaldo.readAll().contains("12,'1','Criterio correcto'"))
      return QStringLiteral("el respaldo entregado no lleva el criterio 12 recién juzgado");
    return {};
  }

  // The backup the restore recovers: the open report written as a backup, outside the folder.
  QString Respaldo_A_Recuperar() {
    const QString ruta = QDir(origen.path()).filePath(QStringLiteral("Recuperar.zqv"));
    if (!QFile::exists(ruta)) backup::EscritorRespaldo().Genera(ruta);
    return ruta;
  }
  // The restore window, opened from the catalogue's command, with the backup chosen.
  QWidget* Abre_Restauracion() {
    catalogo::frmPrincipal* principal = Al_Catalogo();
    if (!principal) return nullptr;
    servicio->EligeArchivo(Respaldo_A_Recuperar());
    real::Clic(principal->imgBoton(2));
    auto* restaura = Espera_Ventana<backup::frmRecuperaRespaldo>(QStringLiteral("frmRecuperaRespaldo"));
    if (!restaura) return nullptr;
    servicio->ContestaSiempre(QStringLiteral("ya está en la base de datos"), ui::vbYes);
    return restaura->cmdComando[0];
  }
  backup::frmRecuperaRespaldo* Restauracion() {
    return qobject_cast<backup::frmRecuperaRespaldo*>(
        ui::Forms::Busca(QStringLiteral("frmRecuperaRespaldo")));
  }

  // The catalogue's list, the report selected in it, the year chosen.
  catalogo::frmPrincipal* Catalogo_Con_Anio(int anio) {
    catalogo::frmPrincipal* principal = Al_Catalogo();
    if (!principal || principal->mshGrid->Rows() < 2) return nullptr;
    real::Clic_Celda(*principal->mshGrid, 1, 1);
    if (!Teclea_Anio(*principal->CboAnioCaptura, anio)) return nullptr;
    return principal;
  }
  // Back in the catalogue after a capture did not start: no menu, no clock, the catalogue shown.
  QString En_El_Catalogo() {
    if (!Espera_Ventana(QStringLiteral("frmPrincipal"))) {
      auto* p = catalogo::frmPrincipal::Actual();
      return QStringLiteral("el catálogo no volvió") +
             (p ? QStringLiteral(" (cargado %1, visible %2, ocupado %3)")
                      .arg(p->Cargada())
                      .arg(p->isVisible())
                      .arg(p->Ocupada())
                : QString()) +
             QStringLiteral(" ventanas: ") + [] {
               QStringList n;
               for (ui::Forma* f : ui::Forms::Todas())
                 n << f->Name() + (f->isVisible() ? QStringLiteral("+") : QStringLiteral("-"));
               return n.join(QLatin1Char(' '));
             }();
    }
    if (ui::Forms::Busca(QStringLiteral("frmMenu2"))) return QStringLiteral("quedó el menú de secciones");
    if (ui::Forms::Busca(QStringLiteral("frmReloj"))) return QStringLiteral("quedó el reloj");
    return {};
  }
  // A capture started from the catalogue has ended: it is whole, or the user is back in the
  // catalogue.
  static bool Captura_Terminada() {
    // The catalogue that starts a capture fades out first; one the user is back in fades in.
    auto* principal = catalogo::frmPrincipal::Actual();
    const bool enCatalogo = principal && principal->Cargada() && principal->isVisible() &&
                            !principal->Ocupada() && !principal->Timer2()->Enabled() &&
                            principal->transP >= 255 && !ui::Forms::Busca(QStringLiteral("frmMenu2"));
    return enCatalogo ||
           (ui::Forms::Busca(QStringLiteral("frmMenu2")) && ui::Forms::Busca(QStringLiteral("frm_reg1")));
  }
  // A whole capture: the menu, its clock and the first registration page.
  QString Captura_Entera() {
    for (const char* n : {"frmMenu2", "frmReloj", "frm_reg1"})
      if (!Espera_Ventana(QLatin1String(n))) return QLatin1String(n) + QStringLiteral(" no se abrió");
    return {};
  }

  // Table 4.3 by company: the establishment's own wastes, one stored, its quantity typed over.
  static constexpr double kCantidad43 = 7.25;
  QWidget* Prepara_Empresas() {
    Ejecuta(
        QStringLiteral("INSERT INTO EMARESPE (emar_clve_sis, emar_clve_emp, emar_nra) VALUES (?, 99999, ?)"),
        {kClave, kNra});
    Ejecuta(QStringLiteral(
                "INSERT INTO MANREPE (marp_clve_sis, marp_clve_emp, marp_clve, marp_nom, marp_clve_res, "
                "marp_c, marp_tipo, marp_moda, marp_cant, marp_unid) VALUES (?, 99999, 1, 'NOM-052', ?, "
                "'X', 'R', 'A', 3, '2')"),
            {kClave, Primer_Residuo()});
    QPointer<ui::Forma> forma = Abre_Del_Registro(QStringLiteral("frmSec4_3_Fix"));
    auto* arbol = qobject_cast<empresas43::frmSec4_3_Fix*>(forma.data());
    if (!arbol) return nullptr;
    real::Clic(arbol->optTipo[0]);
    Clic_Nodo(*arbol->tvwPrueba, kNra);
    if (!Hasta([&] { return arbol->mshGrid->Rows() > 1 && !arbol->mshGrid->TextMatrix(1, 11).isEmpty(); }))
      return nullptr;
    real::Clic_Celda(*arbol->mshGrid, 1, 11);
    // The first key opens the quantity box over the cell; Enter puts the number in the cell.
    real::Escribe(QString::number(kCantidad43));
    real::Tecla(Qt::Key_Return);
    if (!Hasta([&] { return core::Lee_Numero(arbol->mshGrid->TextMatrix(1, 11)).valor == kCantidad43; }))
      return nullptr;
    return arbol->cmdComando1[1];
  }
  empresas43::frmSec4_3_Fix* Empresas() {
    return qobject_cast<empresas43::frmSec4_3_Fix*>(ui::Forms::Busca(QStringLiteral("frmSec4_3_Fix")));
  }

  QTemporaryDir destino;
  QTemporaryDir origen;
};

std::vector<Caso> Casos_Comandos() {
  using C = ComandoEnVentanas;
  return {
      {"Entrega",
       [](C& t) {
         t.Datos_De_Entrega(true);
         return t.Abre_Entrega();
       },
       nullptr,
       [](C& t) { return t.Finales_Entrega(); },
       [](C& t) { return t.Entrega_Usable(); },
       nullptr,
       [](C& t) { return t.Entrega_Entera(); },
       {Falla::Exclusiva, Falla::Inmediata, Falla::DiscoLleno}},
      // The disk fills with the backup itself: its file, written in the application folder before
      // it goes to the chosen one, has no room, while the criteria found room for theirs.
      {"RespaldoDeLaEntrega",
       [](C& t) {
         t.Datos_De_Entrega(true);
         return t.Abre_Entrega();
       },
       nullptr,
       [](C& t) { return t.Finales_Entrega(); },
       [](C& t) { return t.Entrega_Usable(); },
       nullptr,
       [](C& t) {
         for (const QString& f : t.Finales_Entrega().mid(0, 3))
           if (!QFile::exists(f)) return QStringLiteral("no se entregó ") + f;
         return QString();
       },
       {Falla::DiscoLleno},
       false,
       {Falla::DiscoLleno},
       true},
      {"NuevaCaptura",
       [](C& t) -> QWidget* {
         catalogo::frmPrincipal* p = t.Al_Catalogo();
         return p ? p->imgBoton(1) : nullptr;
       },
       [](C&) { return C::Captura_Terminada(); },
       [](C&) { return QStringList(); },
       [](C& t) { return t.En_El_Catalogo(); },
       [](C& t) -> QWidget* {
         auto* p = catalogo::frmPrincipal::Actual();
         return p ? p->imgBoton(1) : nullptr;
       },
       [](C& t) { return t.Captura_Entera(); },
       {Falla::Exclusiva},
       true},
      {"IniciarCaptura",
       [](C& t) -> QWidget* {
         catalogo::frmPrincipal* p = t.Catalogo_Con_Anio(C::kAnio);
         // The establishment's activity is written into its row as the capture starts.
         core::G().gsActividad = QStringLiteral("1111");
         return p ? p->imgBoton(0) : nullptr;
       },
       [](C&) { return C::Captura_Terminada(); },
       [](C&) { return QStringList(); },
       [](C& t) { return t.En_El_Catalogo(); },
       [](C& t) -> QWidget* {
         catalogo::frmPrincipal* p = t.Catalogo_Con_Anio(C::kAnio);
         return p ? p->imgBoton(0) : nullptr;
       },
       [](C& t) { return t.Captura_Entera(); },
       {Falla::Exclusiva, Falla::Inmediata, Falla::DiscoLleno},
       true},
      {"NuevoPeriodo",
       [](C& t) -> QWidget* {
         t.servicio->ContestaSiempre(QStringLiteral("nuevo periodo de actividades a reportar"), ui::vbYes);
         catalogo::frmPrincipal* p = t.Catalogo_Con_Anio(C::kAnio - 1);
         return p ? p->imgBoton(0) : nullptr;
       },
       [](C&) { return C::Captura_Terminada(); },
       [](C&) { return QStringList(); },
       [](C& t) { return t.En_El_Catalogo(); },
       [](C& t) -> QWidget* {
         catalogo::frmPrincipal* p = t.Catalogo_Con_Anio(C::kAnio - 1);
         return p ? p->imgBoton(0) : nullptr;
       },
       [](C& t) {
         QString falta = t.Captura_Entera();
         if (falta.isEmpty() &&
             t.Lee(QStringLiteral("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ?"),
                   {C::kNra, QString::number(C::kAnio - 1)}) != u"1")
           falta = QStringLiteral("no se creó el nuevo periodo");
         return falta;
       },
       {Falla::Exclusiva, Falla::Inmediata, Falla::DiscoLleno},
       true},
      // The working copy of the chosen backup meets the full disk.
      {"EligeRespaldo",
       [](C& t) { return t.Abre_Restauracion(); },
       nullptr,
       [](C& t) { return QStringList{t.Aplicacion(QStringLiteral("Temporal/Dbzolp.zqv"))}; },
       [](C& t) {
         auto* r = t.Restauracion();
         if (!r || !r->isVisible()) return QStringLiteral("la ventana de recuperación no está a la vista");
         if (QFileInfo::exists(t.Aplicacion(QStringLiteral("Temporal"))))
           return QStringLiteral("quedó la carpeta Temporal");
         return QString();
       },
       nullptr,
       [](C& t) {
         auto* r = t.Restauracion();
         return r && r->cmdComando[1]->isEnabled() ? QString()
                                                   : QStringLiteral("\"Recupera Respaldo\" no se habilitó");
       },
       {Falla::DiscoLleno},
       false,
       {Falla::DiscoLleno}},
      {"Recupera",
       [](C& t) -> QWidget* {
         if (!t.Abre_Restauracion()) return nullptr;
         auto* r = t.Restauracion();
         real::Clic(r->cmdComando[0]);
         if (!Hasta([&] { return r->cmdComando[1]->isEnabled(); })) return nullptr;
         return r->cmdComando[1];
       },
       nullptr,
       [](C& t) { return QStringList{t.Aplicacion(QStringLiteral("Temporal/Dbzolp.zqv"))}; },
       [](C& t) {
         auto* r = t.Restauracion();
         if (!r || !r->isVisible()) return QStringLiteral("la ventana de recuperación no está a la vista");
         if (!r->cmdComando[1]->isEnabled())
           return QStringLiteral("\"Recupera Respaldo\" quedó deshabilitado");
         if (QFileInfo::exists(t.Aplicacion(QStringLiteral("Temporal"))))
           return QStringLiteral("quedó la carpeta Temporal");
         return QString();
       },
       nullptr,
       [](C& t) {
         auto* r = t.Restauracion();
         if (!r ||
             !r->txtReporte->toPlainText().contains(QStringLiteral("Finalizada la recuperación de datos.")))
           return QStringLiteral("la recuperación no terminó");
         return QString();
       },
       {Falla::Exclusiva, Falla::Inmediata, Falla::DiscoLleno}},
      {"Empresas43",
       [](C& t) { return t.Prepara_Empresas(); },
       nullptr,
       [](C&) { return QStringList(); },
       [](C& t) {
         auto* e = t.Empresas();
         if (!e || !e->isVisible()) return QStringLiteral("la tabla 4.3 no está a la vista");
         if (core::Lee_Numero(e->mshGrid->TextMatrix(1, 11)).valor != C::kCantidad43)
           return QStringLiteral("la cantidad tecleada ya no se ve: ") + e->mshGrid->TextMatrix(1, 11);
         // A failure of the file is no refused row: nothing is tried again, nothing logged as one.
         QFile bitacora(t.Aplicacion(QStringLiteral("bitades.log")));
         if (bitacora.open(QIODevice::ReadOnly) && bitacora.readAll().count("Guarda Forma Residuos 4.3") > 0)
           return QStringLiteral("se anotó como un renglón rechazado");
         return QString();
       },
       nullptr,
       [](C& t) {
         const QString cantidad =
             t.Lee(QStringLiteral(
                       "SELECT marp_cant FROM MANREPE WHERE marp_clve_sis = ? AND marp_clve_emp = 99999"),
                   {C::kClave});
         return cantidad.toDouble() == C::kCantidad43 ? QString() : QStringLiteral("se guardó ") + cantidad;
       },
       {Falla::Exclusiva, Falla::Inmediata, Falla::DiscoLleno}},
  };
}

TEST_P(ComandoEnVentanas, UnaFallaDelArchivoAcabaElComandoEnteroYLuegoSeHaceEntero) {
  const auto& [caso, falla] = GetParam();
  if (const QString falta = real::Falta(); !falta.isEmpty())
    ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  ASSERT_TRUE(destino.isValid() && origen.isValid());
  QPointer<QWidget> orden = caso.prepara(*this);
  ASSERT_TRUE(orden) << caso.nombre << ": no se llegó a la orden";
  const bool falla_ = std::find(caso.fallan.begin(), caso.fallan.end(), falla) != caso.fallan.end();
  const QString ruta = Ruta_Base();
  const QByteArray huella = Huella_Archivo(ruta);

  const int desde = int(servicio->Mensajes().size());
  {
    std::unique_ptr<OtroPrograma> otro;
    std::unique_ptr<CarpetaLlena> lleno;
    if (falla == Falla::DiscoLleno) {
      const QString base = QFileInfo(ruta).fileName();
      lleno = std::make_unique<CarpetaLlena>(sys::Carpeta_Aplicacion(),
                                             caso.llenoSalvoBase ? QStringList{base} : QStringList());
    } else {
      otro = std::make_unique<OtroPrograma>(ruta);
      ASSERT_TRUE(otro->Retiene(falla == Falla::Exclusiva ? OtroPrograma::Retencion::Exclusiva
                                                          : OtroPrograma::Retencion::Inmediata));
    }
    const QString causa = falla == Falla::DiscoLleno ? kLleno : kEnUso;
    if (caso.sueltaAlDecirlo)
      servicio->AlMostrarMensaje([&](QMessageBox& m) {
        if (!m.text().contains(causa)) return;
        if (otro) otro->Suelta();
        lleno.reset();
      });
    real::Clic(orden);
    if (caso.termino) {
      EXPECT_TRUE(Hasta([&] { return caso.termino(*this); })) << caso.nombre << ": no terminó";
    }
    Deja_Vigilar();
    servicio->AlMostrarMensaje({});
    if (otro) {
      ASSERT_TRUE(otro->Suelta());
    }
  }
  const QStringList dichos = Dichos(desde);
  const std::string todo = dichos.join(QStringLiteral(" / ")).toStdString();
  if (!falla_) {
    // Nothing of the command had to write where the file failed: it ran whole.
    EXPECT_EQ(caso.entero(*this), QString()) << caso.nombre << ": dijo " << todo;
    return;
  }
  const QString causa = falla == Falla::DiscoLleno ? kLleno : kEnUso;
  EXPECT_EQ(dichos.filter(causa).size(), 1) << caso.nombre << ": dijo " << todo;
  EXPECT_TRUE(std::none_of(dichos.begin(), dichos.end(),
                           [](const QString& m) { return m.startsWith(u"Error en sistema"); }))
      << caso.nombre << ": dijo " << todo;
  EXPECT_EQ(Huella_Archivo(ruta), huella) << caso.nombre << ": el archivo cambió";
  for (const QString& f : caso.finales(*this))
    EXPECT_FALSE(QFileInfo::exists(f)) << caso.nombre << ": quedó " << f.toStdString();
  EXPECT_EQ(caso.usable(*this), QString()) << caso.nombre << " / " << [&] {
    QFile f(Aplicacion(QStringLiteral("bitades.log")));
    return f.open(QIODevice::ReadOnly) ? f.readAll().right(3000).toStdString() : std::string();
  }();

  // The file free again: the same command, as the user runs it again, runs whole.
  QPointer<QWidget> otraVez = caso.otraVez ? caso.otraVez(*this) : orden.data();
  ASSERT_TRUE(otraVez) << caso.nombre << ": no se llegó otra vez a la orden";
  const int despues = int(servicio->Mensajes().size());
  real::Clic(otraVez);
  if (caso.termino) {
    EXPECT_TRUE(Hasta([&] { return caso.termino(*this); })) << caso.nombre << ": no terminó";
  }
  Deja_Vigilar();
  const QStringList libre = Dichos(despues);
  EXPECT_TRUE(libre.filter(kEnUso).isEmpty() && libre.filter(kLleno).isEmpty())
      << caso.nombre << ": con el archivo libre dijo " << libre.join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(caso.entero(*this), QString()) << caso.nombre;
}

std::string Nombre_Caso(const ::testing::TestParamInfo<std::tuple<Caso, Falla>>& info) {
  return std::string(std::get<0>(info.param).nombre) + "_" + Nombre_Falla(std::get<1>(info.param));
}

std::vector<std::tuple<Caso, Falla>> Casos_Con_Fallas() {
  std::vector<std::tuple<Caso, Falla>> casos;
  for (const Caso& c : Casos_Comandos())
    for (Falla f : c.corre) casos.emplace_back(c, f);
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Comandos, ComandoEnVentanas, ::testing::ValuesIn(Casos_Con_Fallas()), Nombre_Caso);

}  // namespace
}  // namespace zqv::pruebas
