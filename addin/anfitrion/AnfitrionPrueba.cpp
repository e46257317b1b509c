/*
 * Plays the office host's part for a test run and gathers what happens in one InformeAnfitrion.
 * EjecutaAnfitrion can register a library, connects the add-ins marked for loading in the user's
 * registry, and can unregister the library at the end. For each add-in, ConectaAddin follows the
 * registry from ProgID to library, creates the object through its factory and takes it from
 * connection to shutdown, while LlamaCallbacks calls what the ribbon markup names. The waits,
 * timers and window checks need a running QApplication on the calling thread.
 */
#include "addin/anfitrion/AnfitrionPrueba.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "addin/Exportaciones.h"
#include "addin/RegistroArchivo.h"
#include "addin/Servidor.h"
#include "addin/anfitrion/MarcadoCinta.h"
#include "addin/anfitrion/ObjetosAnfitrion.h"

namespace ostrivale::anfitrion {

using namespace com;

namespace {

// The cast to unsigned keeps the width at eight digits for failure codes, which are negative: -1
// becomes 0xffffffff and 1 becomes 0x00000001.
QString Hr(HRESULT hr) {
  return QStringLiteral("0x%1").arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0'));
}

// Waits inside a nested event loop, so timers and windows go on working. A plain sleep would stop
// the very refresh timer that is being watched.
void Espera(int ms) {
  QEventLoop bucle;
  QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
  bucle.exec();
}

// Hidden windows are passed over, so a window that was closed but not yet deleted does not count
// as shown.
QWidget* Ventana(const QString& nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible()) return w;
  return nullptr;
}

// An empty folder means no output was asked for. An existing file of the same name is replaced.
void Escribe(const QString& carpeta, const QString& nombre, const QString& texto) {
  if (carpeta.isEmpty()) return;
  QDir().mkpath(carpeta);
  QFile f(carpeta + QLatin1Char('/') + nombre);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(texto.toUtf8());
}

// Destroying a QLibrary does not unload the library, so the code stays mapped after this struct
// goes. The function pointers may be called once Carga has returned true.
struct Libreria {
  QLibrary lib;
  FnDllRegisterServer registra = nullptr;
  FnDllUnregisterServer desregistra = nullptr;
  FnDllGetClassObject clase = nullptr;
  FnDllCanUnloadNow descargable = nullptr;

  bool Carga(const QString& ruta, QStringList& fallos) {
    lib.setFileName(ruta);
    if (!lib.load()) {
      fallos << QStringLiteral("the library does not load: ") + lib.errorString();
      return false;
    }
    // The casts are not checked at run time; the types from Exportaciones.h must match what the
    // library really exports.
    registra = reinterpret_cast<FnDllRegisterServer>(lib.resolve("DllRegisterServer"));
    desregistra = reinterpret_cast<FnDllUnregisterServer>(lib.resolve("DllUnregisterServer"));
    clase = reinterpret_cast<FnDllGetClassObject>(lib.resolve("DllGetClassObject"));
    descargable = reinterpret_cast<FnDllCanUnloadNow>(lib.resolve("DllCanUnloadNow"));
    if (!registra || !desregistra || !clase || !descargable) {
      fallos << QStringLiteral("the library lacks one of its four entry points");
      return false;
    }
    return true;
  }
};

// Answers the add-in's modal message boxes as a user would, noting what they said.
class Contestador {
 public:
  // A modal box runs its own event loop inside the callback, so this timer keeps ticking there and
  // can close the box. Without it the callback would wait for a user.
  explicit Contestador(QStringList& mensajes) : mensajes_(mensajes) {
    reloj_.setInterval(20);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      // The cast yields null for no modal window or for one of another kind, and those are left
      // alone. Boxes shown one after another are answered on successive ticks.
      if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        mensajes_ << caja->windowTitle() + QStringLiteral(": ") + caja->text();
        caja->accept();
      }
    });
    reloj_.start();
  }

 private:
  QStringList& mensajes_;
  QTimer reloj_;
};

void LlamaCallbacks(IDispatch* despacho, const QString& xml, CintaFalsa* cinta, InformeAnfitrion& inf) {
  QString error;
  const auto llamadas = LlamadasDe(xml, &error);
  // Faults in the markup are noted, but the calls that could be read from it are still made.
  if (!error.isEmpty()) inf.fallos << QStringLiteral("ribbon markup not well-formed: ") + error;
  for (const QString& g : GemelosEstaticos(xml))
    inf.fallos << QStringLiteral("static attribute with its callback: ") + g;
  for (const QString& id : IdsRepetidos(xml)) inf.fallos << QStringLiteral("id used twice: ") + id;

  // The key joins attribute and name, so two controls naming OnGetVisibleEdit under getVisible
  // cause one call, while the same name under another attribute is called separately.
  std::set<QString> hechas;
  for (const LlamadaCinta& l : llamadas) {
    // Each callback name once, with the first control that names it.
    if (!hechas.insert(l.atributo + QLatin1Char(' ') + l.nombre).second) continue;
    DISPID id = 0;
    if (Fallo(despacho->GetIDsOfNames(l.nombre.toStdString(), &id))) {
      inf.fallos << QStringLiteral("callback not found: ") + l.nombre;
      continue;
    }
    // onLoad receives the ribbon and every other callback a control built from the markup's id and
    // tag. The inner cast chooses the interface through which IUnknown is reached.
    IUnknown* argumento = l.atributo == QLatin1String("onLoad")
                              ? static_cast<IUnknown*>(static_cast<IRibbonUI*>(cinta))
                              : static_cast<IUnknown*>(static_cast<IRibbonControl*>(
                                    new ControlFalso(l.idControl.toStdString(), l.tag.toStdString())));
    std::vector<Variante> args(1);
    // The reference keeps the argument alive during the call and drops it at the end of each pass.
    args[0].valor = Ref<IUnknown>(argumento);
    Variante r;
    std::string textoError;
    HRESULT hr;
    {
      // The block ends the answering before results are examined, which is why hr is declared
      // outside it. Callbacks other than onAction get no such help, so a modal box from one of
      // them would hold up the run.
      std::unique_ptr<Contestador> contestador;
      if (l.atributo == QLatin1String("onAction")) contestador = std::make_unique<Contestador>(inf.mensajes);
      hr = despacho->Invoke(id, DISPATCH_METHOD, args, &r, &textoError);
    }
    if (Fallo(hr)) {
      inf.fallos << QStringLiteral("callback %1 failed (%2): %3")
                        .arg(l.nombre, Hr(hr), QString::fromStdString(textoError));
      continue;
    }
    if (l.atributo == QLatin1String("getVisible")) {
      const bool* b = std::get_if<bool>(&r.valor);
      if (!b) inf.fallos << QStringLiteral("callback %1 gave no Boolean").arg(l.nombre);
      // An answer that is not a Boolean is recorded as false as well as listed as a failure.
      inf.visibles[l.nombre] = b && *b;
      inf.bitacora << QStringLiteral("%1 -> %2")
                          .arg(l.nombre, b && *b ? QStringLiteral("true") : QStringLiteral("false"));
    } else if (l.atributo == QLatin1String("getContent")) {
      const std::string* t = std::get_if<std::string>(&r.valor);
      if (!t) {
        inf.fallos << QStringLiteral("callback %1 gave no text").arg(l.nombre);
        continue;
      }
      const QString contenido = QString::fromStdString(*t);
      QString errorContenido;
      // Parsed just to learn whether it is well formed; callbacks named inside the content are not
      // called.
      LlamadasDe(contenido, &errorContenido);
      if (!errorContenido.isEmpty())
        inf.fallos << QStringLiteral("content of %1 not well-formed").arg(l.nombre);
      inf.contenidos[l.nombre] = contenido;
      inf.bitacora << QStringLiteral("%1 -> %2 characters").arg(l.nombre).arg(contenido.size());
    } else if (l.nombre == QLatin1String("ShowAbout0")) {
      // The window is looked for after the callback has returned, so it has to be one that stays
      // open by itself. Closing it keeps it from being found again later.
      QWidget* acerca = Ventana(QStringLiteral("Form1"));
      inf.acercaDeMostrado = acerca != nullptr;
      inf.bitacora << QStringLiteral("ShowAbout0 -> %1")
                          .arg(acerca ? acerca->windowTitle() : QStringLiteral("no window"));
      if (acerca) acerca->close();
    } else {
      inf.bitacora << l.nombre + QStringLiteral(" -> done");
    }
  }
}

// Follows the registry in two steps, ProgID to class text and class text to library path. A
// missing link or a failed load is noted and ends this add-in alone.
void ConectaAddin(RegistroArchivo& registro, const std::string& progId, const OpcionesAnfitrion& op,
                  InformeAnfitrion& inf) {
  const auto textoClase = registro.LeeTexto("Software\\Classes\\" + progId + "\\CLSID", "");
  GUID clsid;
  if (!textoClase || !LeeGuid(*textoClase, &clsid)) {
    inf.fallos << QStringLiteral("no class for ") + QString::fromStdString(progId);
    return;
  }
  const auto ruta = registro.LeeTexto("Software\\Classes\\CLSID\\" + *textoClase + "\\InprocServer32", "");
  Libreria lib;
  if (!ruta || !lib.Carga(QString::fromStdString(*ruta), inf.fallos)) return;

  {
    // The block releases the interfaces held here before the library is asked whether it can be
    // unloaded; one still held would keep its count above zero.
    void* p = nullptr;
    HRESULT hr = lib.clase(&clsid, &IID_IClassFactory, &p);
    if (Fallo(hr)) {
      inf.fallos << QStringLiteral("no class factory: ") + Hr(hr);
      return;
    }
    // The pointer arrives with a reference already counted for the caller. Adding another would
    // leave one over at the end.
    auto fabrica = Ref<IClassFactory>::Adopta(static_cast<IClassFactory*>(p));
    hr = fabrica->CreateInstance(nullptr, IID_IDTExtensibility2, &p);
    if (Fallo(hr)) {
      inf.fallos << QStringLiteral("the class does not create: ") + Hr(hr);
      return;
    }
    auto extension = Ref<IDTExtensibility2>::Adopta(static_cast<IDTExtensibility2*>(p));
    fabrica.Suelta();

    Ref<AplicacionFalsa> app = Crea<AplicacionFalsa>();
    // Filled in before OnConnection, because the add-in may read the application as soon as it
    // receives it.
    app->nombre = op.nombre;
    app->tipoObjeto = op.tipoObjeto;
    app->pulsados = op.pulsados;
    Ref<CintaFalsa> cinta = Crea<CintaFalsa>();

    constexpr std::int32_t kConexionAlArrancar = 1, kDesconexionAlCerrar = 0;
    // A failed connection is recorded but the sequence goes on, so later failures show up in the
    // same report.
    if (Fallo(extension->OnConnection(app.get(), kConexionAlArrancar, nullptr, nullptr)))
      inf.fallos << QStringLiteral("OnConnection failed");
    extension->OnAddInsUpdate(nullptr);
    extension->OnStartupComplete(nullptr);

    // The ribbon interface is asked of the connection interface, which also tests that both belong
    // to one object.
    auto ribbon = Pide<IRibbonExtensibility>(extension.get(), IID_IRibbonExtensibility);
    std::string xml;
    if (!ribbon) {
      inf.fallos << QStringLiteral("the add-in offers no ribbon");
    } else if (HRESULT h = ribbon->GetCustomUI("Microsoft.Access.Database", &xml); Fallo(h)) {
      inf.fallos << QStringLiteral("GetCustomUI failed: ") + Hr(h);
    }
    inf.xml = QString::fromStdString(xml);
    Escribe(op.salida, QStringLiteral("ribbon.xml"), inf.xml);
    inf.bitacora << QStringLiteral("GetCustomUI -> %1 characters").arg(inf.xml.size());

    // Without markup there is nothing to call, though an empty ribbon.xml has been written if a
    // folder was given.
    if (!inf.xml.isEmpty()) {
      auto despacho = Pide<IDispatch>(extension.get(), IID_IDispatch);
      LlamaCallbacks(despacho.get(), inf.xml, cinta.get(), inf);
      for (const auto& [nombre, contenido] : inf.contenidos)
        Escribe(op.salida, nombre + QStringLiteral(".xml"), contenido);
    }
    if (op.esperaTimer) {
      Espera(2300);
      // Counts from the creation of the ribbon, so invalidations caused by the callbacks are
      // included.
      inf.invalidacionesConectado = cinta->invalidaciones;
      QWidget* refresco = Ventana(QStringLiteral("frmRefresh"));
      inf.refrescoEnEsquina = refresco && refresco->pos() == QPoint(0, 0);
    }
    extension->OnBeginShutdown(nullptr);
    if (Fallo(extension->OnDisconnection(kDesconexionAlCerrar, nullptr)))
      inf.fallos << QStringLiteral("OnDisconnection failed");
    if (op.esperaTimer) {
      // The count so far is subtracted to leave just what happens after disconnection: 3 before
      // and 3 after the wait give 0, a refresh that has stopped.
      const int antes = cinta->invalidaciones;
      Espera(2300);
      inf.invalidacionesDesconectado = cinta->invalidaciones - antes;
    }
  }
  // Windows the add-in closed go at the next turn of the loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Compared with HR_OK itself, since S_FALSE, the usual refusal, is also a success code. With
  // several add-ins the last one's answer remains in the report.
  inf.descargable = lib.descargable() == HR_OK;
}

}  // namespace

InformeAnfitrion EjecutaAnfitrion(const OpcionesAnfitrion& op) {
  InformeAnfitrion inf;
  // Opened before registration, yet it sees what the library writes, because instances over the
  // same file share their changes at once.
  RegistroArchivo registro(RegistroArchivo::ArchivoDelUsuario());
  Libreria propia;
  if (op.registra || op.desregistra) {
    if (!propia.Carga(op.libreria, inf.fallos)) return inf;
  }
  if (op.registra) {
    const HRESULT hr = propia.registra();
    if (Fallo(hr)) inf.fallos << QStringLiteral("DllRegisterServer failed: ") + Hr(hr);
  }
  // At its start the host connects every add-in whose load behaviour says so.
  bool alguno = false;
  // The names come as a list of their own, so an add-in that changes the registry while connected
  // does not disturb the loop.
  for (const std::string& progId : registro.SubClaves(kClaveAddinsAnfitrion)) {
    const auto carga = registro.LeeDword(std::string(kClaveAddinsAnfitrion) + "\\" + progId, "LoadBehavior");
    // The lowest bit decides: 3 & 1 is 1 and connects, 2 & 1 is 0 and is skipped, as is an entry
    // without the value.
    if (!carga || (*carga & 1) == 0) continue;
    alguno = true;
    inf.bitacora << QStringLiteral("connecting ") + QString::fromStdString(progId);
    ConectaAddin(registro, progId, op, inf);
  }
  if (!alguno) inf.bitacora << QStringLiteral("no add-in to load");
  if (op.desregistra) {
    const HRESULT hr = propia.desregistra();
    if (Fallo(hr)) inf.fallos << QStringLiteral("DllUnregisterServer failed: ") + Hr(hr);
    // The field starts as true, so false shows that unregistering was tried and the entry is
    // really gone.
    inf.entradaTrasDesregistro = registro.ExisteClave(std::string(kClaveAddinsAnfitrion) + "\\" + kProgId);
  }
  return inf;
}

}  // namespace ostrivale::anfitrion
