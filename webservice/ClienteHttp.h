#pragma once
// The HTTP client of the service requests: it is handed the address piece by piece, headers and a
// body, sends one request to that address alone (redirections are refused) and waits for the
// answer, keeping the interface's events running but not its user input. A transport failure
// leaves an error code. An answer the server gave with an error status is an exchange that
// succeeded when it carries XML (a fault travels on a 500), but the status's error is kept apart
// for the caller: only a fault makes such an answer the service's word.
// The client unpacks a compressed answer itself, so the size limit holds for what it unpacks.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace zqv::servicioweb {

class ClienteHttp {
 public:
  // Seconds a request may take when no time-out is handed (or 0 is).
  static constexpr int kEsperaPredeterminada = 30;
  // The largest answer read: the service answers one record, so anything near this is no answer
  // of it, and reading on would only fill memory.
  static constexpr qint64 kRespuestaMaxima = 4 * 1024 * 1024;
  // The error number of an answer larger than that (an error about the remote content).
  static constexpr int kErrorRespuestaExcesiva = 299;
  // The error number of an answer that sends the request elsewhere (3xx with a location): with
  // no redirection allowed, any one is too many.
  static constexpr int kErrorRedireccion = 10;  // QNetworkReply::TooManyRedirectsError
  // The error number of an answer that does not wait out the time-out.
  static constexpr int kErrorTiempo = 4;  // QNetworkReply::TimeoutError
  // The error number of a compressed answer that cannot be unpacked (a breakdown in protocol).
  static constexpr int kErrorCodificacion = 399;  // QNetworkReply::ProtocolFailure

  void Establece_Host(const QString& host) { host_ = host; }
  void Establece_Puerto(int puerto) { puerto_ = puerto; }
  // 0 plain HTTP; any other value HTTPS.
  void Establece_Seguro(int seguro) { seguro_ = seguro; }
  // Seconds; 0 stands for the client's own time-out.
  void Establece_Espera(int segundos) { espera_ = segundos; }
  void Establece_Ruta_Base(const QString& ruta) { rutaBase_ = ruta; }
  // Credentials given to the server when it asks for them (and, with a realm, only for that realm).
  void Agrega_Autenticacion(int metodo, const QString& dominio, const QString& usuario,
                            const QString& contrasena);
  void Agrega_Encabezado(const QString& nombre, const QString& valor);
  void Agrega_Texto(const QString& texto);

  // Sends the request to the base path followed by "/" and `servicio`, and waits for the answer.
  void Ejecuta(const QString& metodo, const QString& servicio);

  // The address the request goes to (for the messages and the tests).
  QString Direccion(const QString& servicio) const;

  // 0 after an exchange that succeeded; otherwise the network error's number.
  int Codigo_Error() const { return codigoError_; }
  QString Descripcion_Error() const { return descripcionError_; }
  // The error number of an error status whose answer carried XML (0 when none): Codigo_Error()
  // stays 0 for it, so that a fault can be read from the answer.
  int Codigo_Error_Estado() const { return codigoErrorEstado_; }
  QString Descripcion_Error_Estado() const { return descripcionErrorEstado_; }
  int Codigo_Estado() const { return estado_; }
  QString Texto_Estado() const { return textoEstado_; }
  QByteArray Respuesta() const { return respuesta_; }

 private:
  QString host_ = QStringLiteral("localhost");
  int puerto_ = -1;
  int seguro_ = 0;
  int espera_ = 0;
  QString rutaBase_;
  bool autenticacion_ = false;
  QString dominio_, usuario_, contrasena_;
  QList<QPair<QByteArray, QByteArray>> encabezados_;
  QByteArray cuerpo_;

  int codigoError_ = 0;
  QString descripcionError_;
  int codigoErrorEstado_ = 0;
  QString descripcionErrorEstado_;
  int estado_ = 0;
  QString textoEstado_;
  QByteArray respuesta_;
};

}  // namespace zqv::servicioweb
