/*
 * Keeps the one current UI service and works out from a message box's style number which answers
 * it offers. A message given to the free MsgBox is first offered to the innermost live holder,
 * which keeps it if it has an OK button alone; otherwise it is counted and goes to the current
 * service. Holders are chained through anterior_, so they must be destroyed in the reverse order
 * of their creation.
 */
#include "platform/ui/ServicioUI.h"

#include <QCoreApplication>

#include "platform/ui/ServicioUIQt.h"

namespace zqv::ui {

namespace {
ServicioUI* g_actual = nullptr;
int g_mensajes = 0;

ServicioUI& ServicioQt() {
  static ServicioUIQt servicio;
  return servicio;
}
}  // namespace

ServicioUI::~ServicioUI() = default;

int Mensajes_Mostrados() { return g_mensajes; }
void Cuenta_Mensaje() { ++g_mensajes; }

namespace {
MensajesEnEspera* g_espera = nullptr;
}

MensajesEnEspera::MensajesEnEspera() : anterior_(g_espera) { g_espera = this; }

MensajesEnEspera::~MensajesEnEspera() {
  // What was never shown goes to the holder around, or is shown now: a message is never dropped.
  g_espera = anterior_;
  if (anterior_) {
    anterior_->mensajes_ += mensajes_;
    return;
  }
  try {
    // With g_espera already null, Retiene refuses these messages and they are really shown;
    // otherwise they would be appended to the very list being walked.
    for (const Mensaje& m : mensajes_) MsgBox(m.texto, m.estilo, m.titulo);
  } catch (...) {
    // A destructor must not throw: the messages end where the service failed.
  }
}

void MensajesEnEspera::Muestra() {
  // Also returns when a message being shown calls back here, since g_espera is null meanwhile.
  if (anterior_ || g_espera != this) return;
  g_espera = nullptr;
  // The list is emptied before showing, so the destructor does not show the same messages again.
  const QList<Mensaje> mensajes = std::exchange(mensajes_, {});
  for (const Mensaje& m : mensajes) MsgBox(m.texto, m.estilo, m.titulo);
  g_espera = this;
}

void MensajesEnEspera::Deja_Solo(qsizetype i) {
  if (i < 0 || i >= mensajes_.size()) return;
  mensajes_ = {mensajes_.at(i)};
}

bool MensajesEnEspera::Retiene(const QString& texto, int estilo, const QString& titulo) {
  if (!g_espera || BotonesDe(estilo) != vbOKOnly) return false;
  g_espera->mensajes_.append({texto, estilo, titulo});
  return true;
}

ServicioUI& ServicioUI::Actual() { return g_actual ? *g_actual : ServicioQt(); }

ServicioUI* ServicioUI::Instala(ServicioUI* servicio) {
  ServicioUI* previo = g_actual;
  g_actual = servicio;
  return previo;
}

QList<int> RespuestasDe(int estilo) {
  switch (BotonesDe(estilo)) {
    case vbOKCancel:
      return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
      return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
      return {vbYes, vbNo, vbCancel};
    case vbYesNo:
      return {vbYes, vbNo};
    case vbRetryCancel:
      return {vbRetry, vbCancel};
    default:
      return {vbOK};
  }
}

int RespuestaPorDefecto(int estilo) {
  const QList<int> r = RespuestasDe(estilo);
  // Bits 8 and 9 count the default button from 0: vbYesNo + vbDefaultButton2 is 260, so n is 1 and
  // the answer vbNo. A number past the last button falls back to the first.
  const int n = (estilo >> 8) & 3;
  return r.at(n < r.size() ? n : 0);
}

int RespuestaDeEscape(int estilo) {
  switch (BotonesDe(estilo)) {
    case vbOKOnly:
      return vbOK;
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel:
      return vbCancel;
    default:
      return 0;  // Yes/No and Abort/Retry/Ignore must be answered.
  }
}

QString TituloMensaje(const QString& titulo) {
  if (!titulo.isEmpty()) return titulo;
  const QString app = QCoreApplication::applicationName();
  return app.isEmpty() ? QStringLiteral("ZQVE") : app;
}

QString FiltroQt(const QString& filtro) {
  const QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList salida;
  // Parts are taken in pairs and a last one without a partner is ignored: "Fotos (*.a)|*.a;*.b"
  // gives "Fotos (*.a *.b)".
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QString descripcion = partes[i].trimmed();
    QString patrones = partes[i + 1].trimmed();
    patrones.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the patterns from the last parentheses, so the description keeps its own text
    // and the patterns go after it.
    const qsizetype abre = descripcion.lastIndexOf(QLatin1Char('('));
    if (abre > 0 && descripcion.endsWith(QLatin1Char(')'))) descripcion = descripcion.left(abre).trimmed();
    salida << QStringLiteral("%1 (%2)").arg(descripcion, patrones);
  }
  return salida.join(QStringLiteral(";;"));
}

}  // namespace zqv::ui
