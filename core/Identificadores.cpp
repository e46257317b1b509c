#include "core/Identificadores.h"

#include <QRandomGenerator>
#include <QStringView>

#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"

namespace zqv::core {

namespace {

constexpr QStringView kAlfabetoClave = u"abcdefghijklmnoprstuvwxyz0123456789";
constexpr QStringView kAlfabetoNRA = u"1234567890ABCDEFGHIJKLMNPQRSTUVWXYZ";
constexpr QStringView kLetrasRFC = u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ&";
constexpr int kPosicionesSecuencia = 4;

// A system key has 35·34·33·32·31·30 ≈ 1.2e9 random parts per year; a run this long without a free
// one means the lookup is broken, and then no key is better than looping for ever.
constexpr int kIntentosClave = 100000;

// Upper case one character at a time, so that a letter never turns into two (ß stays ß).
QString Mayusculas(const QString& texto) {
  QString r = texto;
  for (QChar& c : r) c = c.toUpper();
  return r;
}

// Value of a leading number of the date fields as the registration pages have always read it.
int ValorInicial(QStringView texto) { return Entero_Guardado(texto.toString()); }

int DiasDelMes(QStringView mes, int anio) {
  static constexpr QStringView meses31[] = {u"01", u"03", u"05", u"07", u"08", u"10", u"12"};
  static constexpr QStringView meses30[] = {u"04", u"06", u"09", u"11"};
  for (QStringView m : meses31)
    if (mes == m) return 31;
  for (QStringView m : meses30)
    if (mes == m) return 30;
  if (mes == u"02") return anio % 4 == 0 ? 29 : 28;
  return -1;
}

bool EsCaracterFinalNRA(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'Ñ' || c == u'&';
}

}  // namespace

QString Genera_Cadena_Aleatoria() {
  // The global generator is seeded once per process from the system's entropy source; seeding from
  // the clock at every call would repeat keys drawn within the same clock tick.
  QRandomGenerator* azar = QRandomGenerator::global();
  QString r;
  while (r.size() < 6) {
    const QChar c = kAlfabetoClave.at(azar->bounded(int(kAlfabetoClave.size())));
    if (!r.contains(c)) r += c;
  }
  return r;
}

QString Codigo_Anio_Clave(int anio) {
  if (anio <= 2012) return QString::number(anio);
  return QStringLiteral("00") + QString::number(anio % 100).rightJustified(2, u'0');
}

QString Genera_Clave_Sistema(const QString& sufijo, const ExisteClave& existe) {
  if (!existe) return {};
  for (int intento = 0; intento < kIntentosClave; ++intento) {
    const QString candidata = Genera_Cadena_Aleatoria() + sufijo;
    if (!existe(candidata)) return candidata;
  }
  return {};
}

QString Genera_Clave_Reporte(int anio, const ExisteClave& existe) {
  return Genera_Clave_Sistema(Codigo_Anio_Clave(anio), existe);
}

QString Genera_NRA(const QString& rfc, const QString& entidad, const QString& municipio,
                   const ConsultasNRA& consultas) {
  const QString prefijo = rfc.left(3).trimmed();
  QString claveEntidad;
  if (Es_Numerico(entidad))
    claveEntidad = entidad.left(2).trimmed();
  else if (consultas.claveEntidad)
    claveEntidad = consultas.claveEntidad(entidad);
  QString claveMunicipio;
  if (Es_Numerico(municipio))
    claveMunicipio = municipio.right(3).trimmed();
  else if (consultas.claveMunicipio)
    claveMunicipio = consultas.claveMunicipio(claveEntidad, municipio);

  const QString base = prefijo + claveEntidad + claveMunicipio;
  const int base35 = int(kAlfabetoNRA.size());
  int total = 1;
  for (int i = 0; i < kPosicionesSecuencia; ++i) total *= base35;

  QString secuencia(kPosicionesSecuencia, u' ');
  for (int valor = 0; valor < total; ++valor) {
    int resto = valor;
    for (int pos = kPosicionesSecuencia - 1; pos >= 0; --pos) {
      secuencia[pos] = kAlfabetoNRA.at(resto % base35);
      resto /= base35;
    }
    const QString candidata = base + secuencia;
    if (!consultas.existeNRA || !consultas.existeNRA(candidata)) return candidata;
  }
  // An empty text would pass for a number and reach the registration page as one.
  throw ErrorSistema(9, QStringLiteral("No queda un NRA provisional libre para %1.").arg(base));
}

QString Valida_NRA(const QString& nra) {
  if (nra.size() != 12) return {};
  const QString tramos[] = {nra.mid(0, 3).trimmed(), nra.mid(3, 2).trimmed(), nra.mid(5, 2).trimmed(),
                            nra.mid(7, 3).trimmed()};
  for (const QString& tramo : tramos)
    if (tramo.contains(u' ')) return {};
  if (!Es_Numerico(tramos[2]) || !Es_Numerico(tramos[3])) return {};
  if (!EsCaracterFinalNRA(nra.at(10)) || !EsCaracterFinalNRA(nra.at(11))) return {};
  return nra;
}

QString Valida_RFC(const QString& rfc) {
  if (rfc.size() != 12 && rfc.size() != 13) return {};
  const QString mayusculas = Mayusculas(rfc);
  const int letras = rfc.size() == 13 ? 4 : 3;
  for (int i = 0; i < letras; ++i)
    if (!kLetrasRFC.contains(mayusculas.at(i))) return {};
  if (letras == 3 && kLetrasRFC.contains(mayusculas.at(3))) return {};

  const QStringView fecha = QStringView(mayusculas).mid(letras, 6);
  const int limite = DiasDelMes(fecha.mid(2, 2), ValorInicial(fecha.mid(0, 2)));
  if (limite < 0 || ValorInicial(fecha.mid(4, 2)) > limite) return {};
  return mayusculas;
}

bool Valida_DUNS(const QString& texto) {
  if (texto.size() != 9) return false;
  for (QChar c : texto)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace zqv::core
