#include "webservice/ClienteHttp.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include <zlib.h>

namespace zqv::servicioweb {

namespace {

// Unpacks a gzip or deflate answer piece by piece as it arrives, never past a limit, so that a
// few kilobytes that would unpack to gigabytes stop at the limit.
class Descompresor {
 public:
  Descompresor() = default;
  Descompresor(const Descompresor&) = delete;
  Descompresor& operator=(const Descompresor&) = delete;
  ~Descompresor() {
    if (activo_) inflateEnd(&z_);
  }
  // The header tells gzip from zlib; false when zlib cannot start.
  bool Inicia() {
    activo_ = inflateInit2(&z_, MAX_WBITS + 32) == Z_OK;
    return activo_;
  }
  // Appends to `salida` what `pieza` unpacks to, stopping once `salida` holds more than `limite`
  // bytes; false when the data is not a compressed stream. What follows the stream's end is not read.
  bool Agrega(const QByteArray& pieza, QByteArray& salida, qint64 limite) {
    if (terminado_ || pieza.isEmpty()) return true;
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pieza.constData()));
    z_.avail_in = uInt(pieza.size());
    constexpr qsizetype kTramo = 64 * 1024;
    while (salida.size() <= limite) {
      const qsizetype antes = salida.size();
      salida.resize(antes + kTramo);
      z_.next_out = reinterpret_cast<Bytef*>(salida.data() + antes);
      z_.avail_out = uInt(kTramo);
      const int rc = inflate(&z_, Z_NO_FLUSH);
      salida.resize(antes + kTramo - qsizetype(z_.avail_out));
      if (rc == Z_STREAM_END) {
        terminado_ = true;
        break;
      }
      if (rc != Z_OK && rc != Z_BUF_ERROR) return false;
      // All of the piece taken and nothing more held back: the next piece goes on.
      if (rc == Z_BUF_ERROR || (z_.avail_in == 0 && z_.avail_out > 0)) break;
    }
    return true;
  }

 private:
  z_stream z_{};
  bool activo_ = false;
  bool terminado_ = false;
};

}  // namespace

void ClienteHttp::Agrega_Autenticacion(int metodo, const QString& dominio, const QString& usuario,
                                       const QString& contrasena) {
  Q_UNUSED(metodo);  // the server's challenge chooses the scheme
  autenticacion_ = true;
  dominio_ = dominio;
  usuario_ = usuario;
  contrasena_ = contrasena;
}

void ClienteHttp::Agrega_Encabezado(const QString& nombre, const QString& valor) {
  encabezados_.append({nombre.toLatin1(), valor.toUtf8()});
}

void ClienteHttp::Agrega_Texto(const QString& texto) { cuerpo_ += texto.toUtf8(); }

QString ClienteHttp::Direccion(const QString& servicio) const {
  QUrl url;
  url.setScheme(seguro_ != 0 ? QStringLiteral("https") : QStringLiteral("http"));
  url.setHost(host_);
  if (puerto_ >= 0) url.setPort(puerto_);
  QString ruta = rutaBase_;
  if (!ruta.startsWith(QLatin1Char('/'))) ruta.prepend(QLatin1Char('/'));
  if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
  url.setPath(ruta + servicio);
  return url.toString();
}

void ClienteHttp::Ejecuta(const QString& metodo, const QString& servicio) {
  codigoError_ = 0;
  descripcionError_.clear();
  codigoErrorEstado_ = 0;
  descripcionErrorEstado_.clear();
  estado_ = 0;
  textoEstado_.clear();
  respuesta_.clear();

  const QUrl url(Direccion(servicio), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) {
    codigoError_ = QNetworkReply::ProtocolUnknownError;
    descripcionError_ = QStringLiteral("Dirección del servicio no válida: %1").arg(Direccion(servicio));
    return;
  }
  QNetworkAccessManager red;
  QNetworkRequest peticion(url);
  for (const auto& [nombre, valor] : encabezados_) peticion.setRawHeader(nombre, valor);
  // Named here, the encodings are unpacked by this client and not by the network layer, which
  // would unpack a whole bomb before the size limit could see it.
  peticion.setRawHeader("Accept-Encoding", "gzip, deflate");
  // A redirection is not followed: it could take the request to any host, and on 301 to 303 the
  // request would travel on as a GET without its body. It ends the request with its own error.
  peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

  bool credencialesDadas = false;
  QObject::connect(&red, &QNetworkAccessManager::authenticationRequired,
                   [&](QNetworkReply*, QAuthenticator* a) {
                     // Once only, and never to a realm other than the one configured.
                     if (!autenticacion_ || credencialesDadas) return;
                     if (!dominio_.isEmpty() && a->realm() != dominio_) return;
                     credencialesDadas = true;
                     a->setUser(usuario_);
                     a->setPassword(contrasena_);
                   });

  QNetworkReply* r = red.sendCustomRequest(peticion, metodo.toLatin1(), cuerpo_);
  // The answer is taken in pieces as it arrives, and the network layer holds back no more than
  // one piece, so an answer too large is stopped when it passes the limit, not after. The layer
  // heeds the size only once the request has started, so it is given again from then on.
  constexpr qint64 kPieza = 64 * 1024;
  r->setReadBufferSize(kPieza);
  QMetaObject::invokeMethod(r, [r] { r->setReadBufferSize(kPieza); }, Qt::QueuedConnection);
  bool excesiva = false;
  bool codificacionVista = false;
  std::unique_ptr<Descompresor> descompresor;
  QString codificacionRota;  // the encoding, when the answer could not be unpacked
  auto toma = [&] {
    if (excesiva || !codificacionRota.isEmpty()) return;
    // The encoding is known with the headers, before any of the body.
    if (!codificacionVista && r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
      codificacionVista = true;
      const QByteArray codificacion = r->rawHeader("Content-Encoding").trimmed().toLower();
      if (codificacion == "gzip" || codificacion == "x-gzip" || codificacion == "deflate") {
        descompresor = std::make_unique<Descompresor>();
        if (!descompresor->Inicia()) codificacionRota = QString::fromLatin1(codificacion);
      } else if (!codificacion.isEmpty() && codificacion != "identity") {
        codificacionRota = QString::fromLatin1(codificacion);
      }
      if (!codificacionRota.isEmpty()) {
        r->abort();
        return;
      }
    }
    const qint64 declarado = r->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (declarado <= kRespuestaMaxima) {
      if (!descompresor) {
        respuesta_ += r->read(kRespuestaMaxima + 1 - respuesta_.size());
      } else {
        for (QByteArray pieza; respuesta_.size() <= kRespuestaMaxima && !(pieza = r->read(kPieza)).isEmpty();)
          if (!descompresor->Agrega(pieza, respuesta_, kRespuestaMaxima)) {
            codificacionRota = QString::fromLatin1(r->rawHeader("Content-Encoding").trimmed());
            respuesta_.clear();
            r->abort();
            return;
          }
      }
    }
    if (declarado > kRespuestaMaxima || respuesta_.size() > kRespuestaMaxima) {
      excesiva = true;
      respuesta_.clear();
      r->abort();
    }
  };
  QEventLoop espera;
  QTimer reloj;
  reloj.setSingleShot(true);
  bool vencido = false;
  QObject::connect(r, &QNetworkReply::metaDataChanged, &espera, toma);
  QObject::connect(r, &QNetworkReply::readyRead, &espera, toma);
  QObject::connect(r, &QNetworkReply::finished, &espera, &QEventLoop::quit);
  QObject::connect(&reloj, &QTimer::timeout, &espera, [&] {
    vencido = true;
    r->abort();
  });
  reloj.start((espera_ > 0 ? espera_ : kEsperaPredeterminada) * 1000);
  if (!r->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);
  reloj.stop();

  estado_ = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  textoEstado_ = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  toma();
  const QUrl redireccion = r->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
  if (excesiva) {
    codigoError_ = kErrorRespuestaExcesiva;
    descripcionError_ = QStringLiteral("La respuesta del servicio excede el tamaño máximo de %1 MB; no se leyó")
                            .arg(kRespuestaMaxima / (1024 * 1024));
  } else if (!codificacionRota.isEmpty()) {
    respuesta_.clear();
    codigoError_ = kErrorCodificacion;
    descripcionError_ = descompresor ? QStringLiteral(
                                           "La respuesta del servicio viene comprimida (%1) con datos que no se "
                                           "pueden descomprimir; no se leyó")
                                           .arg(codificacionRota)
                                     : QStringLiteral(
                                           "La respuesta del servicio viene codificada como %1, que el programa "
                                           "no lee; no se leyó")
                                           .arg(codificacionRota);
  } else if (estado_ >= 300 && estado_ < 400 && redireccion.isValid()) {
    respuesta_.clear();
    codigoError_ = kErrorRedireccion;
    descripcionError_ = QStringLiteral(
                            "El servicio respondió con una redirección a %1; la solicitud no se envía "
                            "a otra dirección que la configurada")
                            .arg(url.resolved(redireccion).toString());
  } else if (vencido) {
    codigoError_ = kErrorTiempo;
    descripcionError_ = QStringLiteral("El servicio no respondió en el tiempo de espera");
  } else if (r->error() != QNetworkReply::NoError) {
    const bool conXml = estado_ > 0 && r->header(QNetworkRequest::ContentTypeHeader)
                                           .toString()
                                           .contains(QLatin1String("xml"), Qt::CaseInsensitive);
    // A server that answered with XML has spoken: its fault is read from the body, and the
    // status's error stands when the body holds none.
    if (conXml) {
      codigoErrorEstado_ = r->error();
      descripcionErrorEstado_ = r->errorString();
    } else {
      codigoError_ = r->error();
      descripcionError_ = r->errorString();
    }
  }
  delete r;
}

}  // namespace zqv::servicioweb
