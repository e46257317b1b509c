#include "core/ui/Inicio.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "core/ActualizacionSQL.h"
#include "core/Arranque.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/ui/CambiosPendientes.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/frmPresentacion.h"
#include "platform/db/Database.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/InstanciaUnica.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::core {

namespace {

using zqv::ui::MsgBox;

std::function<bool()>& PruebaInstancia() {
  static std::function<bool()> prueba;
  return prueba;
}

const QString kTituloUbicacion = QStringLiteral("Ubicación del archivo incorrecta");
const QString kNombreBase = QStringLiteral("Dbzolp.accdb");
const QString kTituloSoloLectura = QStringLiteral("No se puede escribir");

void Termina(int codigo) { zqv::ui::ServicioUI::Actual().Termina(codigo); }

// Where the database lies when the program was started from the wrong folder; empty when at
// none of the installation folders.
QString Carpeta_Instalacion_Con_Base() {
  for (const QString& carpeta : Carpetas_Instalacion())
    if (QFileInfo(QDir::fromNativeSeparators(carpeta) + QLatin1Char('/') + kNombreBase).isFile())
      return carpeta;
  return QString();
}

// The splash, if its load failed half way, must not stay loaded behind the error message.
void Descarga_Presentacion() {
  try {
    if (zqv::ui::Forma* f = zqv::ui::Forms::Busca(QStringLiteral("frmPresentacion"))) f->Unload();
  } catch (...) {
  }
}

}  // namespace

void Establece_Prueba_Instancia(std::function<bool()> prueba) { PruebaInstancia() = std::move(prueba); }

void Main() {
  Globales& g = G();
  g.gnAnioCambioCatalogo = 2011;
  try {
    using zqv::sys::UsoCarpeta;
    const UsoCarpeta uso = PruebaInstancia()
                               ? (PruebaInstancia()() ? UsoCarpeta::Otra_Instancia : UsoCarpeta::Libre)
                               : zqv::sys::Hay_Instancia_Previa();
    if (uso == UsoCarpeta::Otra_Instancia) {
      MsgBox(QStringLiteral("La aplicación ya esta en uso"), zqv::ui::vbInformation);
      Termina(0);
      return;
    }
    // Without the lock a second start on the same folder would go unnoticed, and two instances
    // would write one database at once.
    if (uso == UsoCarpeta::Candado_Inaccesible) {
      MsgBox(QStringLiteral(
                 "No se puede abrir el archivo con el que el programa avisa que la aplicación está en "
                 "uso:\n%1\n\nDebe ser un archivo que usted pueda leer y escribir. Pida a quien "
                 "administra el equipo que le dé permiso sobre él, o que lo elimine si ningún otro "
                 "usuario tiene abierta la aplicación, y vuelva a iniciar el programa.")
                 .arg(QDir::toNativeSeparators(
                     zqv::sys::Instancia_Unica::Ruta_Candado(zqv::sys::Carpeta_Aplicacion()))),
             zqv::ui::vbCritical, QStringLiteral("No se puede abrir"));
      Termina(1);
      return;
    }

    if (!zqv::sys::Existe_Archivo(QLatin1Char('\\') + kNombreBase)) {
      const QString carpeta = Carpeta_Instalacion_Con_Base();
      if (!carpeta.isEmpty()) {
        MsgBox(QStringLiteral(
                   "Coloque este archivo en la siguiente ubicación\n%1\nRealize la acción que se recomienda.")
                   .arg(carpeta),
               zqv::ui::vbCritical, kTituloUbicacion);
      } else {
        MsgBox(QStringLiteral("No se encuentra la base de datos"), zqv::ui::vbCritical, kTituloUbicacion);
      }
      Termina(1);
      return;
    }

    const QString ruta = zqv::sys::Ruta_Aplicacion(QLatin1Char('\\') + kNombreBase);
    // Every report is written to the database, and backups and work files go beside it: a folder or
    // a file the program cannot write would let the user type a whole report that is never stored.
    if (!QFileInfo(zqv::sys::Carpeta_Aplicacion()).isWritable()) {
      MsgBox(QStringLiteral("No se puede escribir en la carpeta de la aplicación:\n%1\n\nEl programa guarda en ella "
                            "la base de datos y sus archivos de trabajo. Pida a quien administra el equipo "
                            "permiso de escritura en esa carpeta, o copie la carpeta completa a una donde "
                            "pueda escribir, y vuelva a iniciar el programa.")
                 .arg(QDir::toNativeSeparators(zqv::sys::Carpeta_Aplicacion())),
             zqv::ui::vbCritical, kTituloSoloLectura);
      Termina(1);
      return;
    }
    if (!QFileInfo(ruta).isWritable()) {
      MsgBox(QStringLiteral("No se puede escribir en la base de datos:\n%1\n\nEl archivo es de sólo lectura, y en "
                            "él se guardan los reportes. Quite al archivo la marca de sólo lectura, o pida a "
                            "quien administra el equipo permiso de escritura en él, y vuelva a iniciar el "
                            "programa.")
                 .arg(QDir::toNativeSeparators(ruta)),
             zqv::ui::vbCritical, kTituloSoloLectura);
      Termina(1);
      return;
    }

    g.gwsEspacio = &zqv::db::Workspace::Default();
    g.gdbBase = g.gwsEspacio->OpenDatabase(ruta);

    Ejecuta_Actualizacion_SQL();

    g.gbEdicionEstatal = Verifica_Archivos_Estatales();
    if (!g.gbEdicionEstatal) {
      MsgBox(QStringLiteral("No se encontraron los archivos correspondientes al estado"), zqv::ui::vbOKOnly);
      Termina(1);
      return;
    }

    Carga_Colores_Celdas();

    auto* splash = new frmPresentacion();
    splash->SetLiberarAlDescargar(true);
    splash->Show();
  } catch (const std::exception& e) {
    Descarga_Presentacion();
    // A window unloaded while it was being shown has already said what it had to say.
    if (Numero_Error(e) == 364) {
      Termina(1);
      return;
    }
    zqv::ui::Informa_Error_Sistema(e, QStringLiteral("Main"));
    Termina(1);
  } catch (...) {
    Descarga_Presentacion();
    zqv::ui::Informa_Error_Desconocido(QStringLiteral("Main"));
    Termina(1);
  }
}

bool Descarga_Formas() {
  const QList<zqv::ui::Forma*> cargadas = zqv::ui::Forms::Todas();
  // Unloading one window may free others (those it owns): each is held so a freed one is passed over.
  QList<QPointer<zqv::ui::Forma>> formas(cargadas.crbegin(), cargadas.crend());
  // The window being unloaded already (the one whose close started the exit) goes on its own.
  auto pasa = [](const QPointer<zqv::ui::Forma>& f) {
    return !f || !f->Cargada() || f->Descargando() || f->Name().toLower() == QLatin1String("mdizqv");
  };
  auto atiende = [](const QPointer<zqv::ui::Forma>& f, const char* evento,
                    const std::function<bool()>& trabajo) {
    try {
      return trabajo();
    } catch (const std::exception& e) {
      zqv::ui::Informa_Error_Sistema(e, f ? f->Name() + QLatin1Char(' ') + QLatin1String(evento) : QString());
    } catch (...) {
      zqv::ui::Informa_Error_Desconocido(QStringLiteral("Descarga_Formas"));
    }
    return false;
  };
  // Every window is asked before any closes: a Cancelar on a later one would otherwise find the
  // earlier ones already gone, with the edits their No dropped.
  zqv::ui::CierreConsultado salida;
  for (const QPointer<zqv::ui::Forma>& f : formas) {
    if (pasa(f)) continue;
    if (!atiende(f, "Form_QueryUnload", [&] { return f->ConsultaCierre(); })) return false;
  }
  for (const QPointer<zqv::ui::Forma>& f : formas) {
    if (pasa(f)) continue;
    if (!atiende(f, "Form_Unload", [&] { return f->Unload(); })) return false;
  }
  return true;
}

bool Termina_Aplicacion() {
  // A window unloaded by the exit (the clock) asks for the exit again: the one under way goes on.
  static bool terminando = false;
  if (terminando) return true;
  zqv::ui::GuardaReentrada guarda(terminando);
  if (!Descarga_Formas()) return false;
  Globales& g = G();
  g.gdbBase.Close();
  g.gdbBase = zqv::db::Database();
  if (g.gwsEspacio) g.gwsEspacio->Close();
  g.gwsEspacio = nullptr;
  Termina(0);
  return true;
}

}  // namespace zqv::core
