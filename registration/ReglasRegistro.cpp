/*
 * Pure functions that parse, compare and check what the registration pages hold, keeping no state
 * between calls. The Texto_ functions write list entries that their Lee_ partners take apart
 * again, so the markers and separators must stay equal on both sides. Clave_Coordenada makes the
 * joined numbers that Coordenadas_En_Rango compares, and the three criteria read their boxes
 * through Redondea_Caja, so that they round alike.
 */
#include "registration/ReglasRegistro.h"

#include <QDate>
#include <QStringList>
#include <cmath>

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"

namespace zqv::registro {

namespace {

const QString kSeparador = QStringLiteral("     ");

// The text after `marca` up to the next "," (or the end when `hastaFin`), trimmed; empty when
// the entry has no such part.
QString Parte(const QString& texto, const QString& marca, bool hastaFin) {
  // The marker is matched exactly, letter case and trailing blank included, and its first
  // occurrence counts.
  const qsizetype i = texto.indexOf(marca);
  if (i < 0) return QString();
  const QString resto = texto.mid(i + marca.size());
  if (hastaFin) return core::Recorta_Blancos(resto);
  const qsizetype coma = resto.indexOf(QLatin1Char(','));
  return core::Recorta_Blancos(coma < 0 ? resto : resto.left(coma));
}

// Dots and commas go before the trimming, so a blank they shielded is trimmed too: "5 ." becomes
// "5 " and then "5". Blanks inside the text stay and still make two addresses differ.
QString Normaliza(QString t) {
  t.remove(QLatin1Char('.'));
  t.remove(QLatin1Char(','));
  return core::Recorta_Blancos(t.toLower());
}

// A sign, a decimal point or a blank makes the text fail, and so does an empty text.
bool Es_Entero(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

// Address and error message come back through the same string, so a caller tells them apart by
// comparing the result with what it passed in. The checks run in order and the first failure
// decides the message.
QString EmailValide(const QString& sMailVal) {
  if (sMailVal.size() < 7)
    return QStringLiteral("La dirección de correo debe tener un mínimo de siete carácteres.");
  if (!sMailVal.contains(QLatin1Char('@')))
    return QStringLiteral("La dirección de correo debe contener el símbolo @.");
  if (!sMailVal.contains(QLatin1Char('.')))
    return QStringLiteral("La dirección de correo debe contener un punto.");
  if (sMailVal.contains(QLatin1Char(' ')))
    return QStringLiteral("La dirección de correo no debe contener espacios.");
  const QString final_ = sMailVal.mid(sMailVal.lastIndexOf(QLatin1Char('.')) + 1).toLower();
  static const QStringList kDominios = {
      QStringLiteral("net"),  QStringLiteral("com"),  QStringLiteral("org"),   QStringLiteral("edu"),
      QStringLiteral("int"),  QStringLiteral("mil"),  QStringLiteral("gov"),   QStringLiteral("biz"),
      QStringLiteral("pro"),  QStringLiteral("aero"), QStringLiteral("arpa"),  QStringLiteral("name"),
      QStringLiteral("coop"), QStringLiteral("info"), QStringLiteral("museo"), QStringLiteral("museum")};
  if (final_.size() != 2 && !kDominios.contains(final_))
    return QStringLiteral("La dirección de correo no tiene un dominio valido.");
  return sMailVal;
}

// Empty parts are left out together with their marker, so reading the entry back finds them empty
// again.
QString Texto_Entrada_Telefono(const EntradaTelefono& e) {
  QString t = e.tipo;
  if (!e.area.isEmpty()) t += QStringLiteral(", Area: ") + e.area;
  if (!e.numero.isEmpty()) t += QStringLiteral(", Tel.: ") + e.numero;
  if (!e.extension.isEmpty()) t += QStringLiteral(", Ext.: ") + e.extension;
  return core::Recorta_Blancos(t);
}

// The code is taken by position and the other parts by marker. The extension runs to the end of
// the text, so a comma inside it is kept, whereas area and number stop at the next comma.
EntradaTelefono Lee_Entrada_Telefono(const QString& texto) {
  EntradaTelefono e;
  e.tipo = core::Recorta_Blancos(texto.left(2));
  e.area = Parte(texto, QStringLiteral("Area: "), false);
  e.numero = Parte(texto, QStringLiteral("Tel.: "), false);
  e.extension = Parte(texto, QStringLiteral("Ext.: "), true);
  return e;
}

QString Texto_Entrada_Correo(const QString& tipo, const QString& descripcion, const QString& direccion) {
  return tipo + kSeparador + descripcion + kSeparador + direccion;
}

EntradaCorreo Lee_Entrada_Correo(const QString& texto) {
  EntradaCorreo e;
  // The first separator ends the code and the last blank starts the address, so the description
  // between them may hold blanks of its own. The address may not, which EmailValide also demands.
  const qsizetype separador = texto.indexOf(kSeparador);
  e.tipo = core::Recorta_Blancos(separador < 0 ? texto : texto.left(separador));
  e.direccion = texto.mid(texto.lastIndexOf(QLatin1Char(' ')) + 1);
  return e;
}

UbicacionNRA Ubicacion_NRA(const QString& nra,
                           const std::function<bool(const QString&, const QString&)>& esMunicipio) {
  // The municipality code begins with the state's digits, so both parts start at the same place:
  // "ABC1403900012" read from index 3 gives "14" and "14039".
  auto desde = [&nra](qsizetype inicio) { return UbicacionNRA{nra.mid(inicio, 2), nra.mid(inicio, 5)}; };
  if (nra.size() == 13) return desde(3);
  if (nra.size() != 12) return {};
  // Both shapes pass the number's own check, so only the catalogue tells them apart: the
  // issued form holds its activity class where the provisional one holds the state.
  const UbicacionNRA provisional = desde(3);
  // The digit test comes first, so the catalogue is asked only about five-digit codes. With an
  // empty `esMunicipio` the number is read as issued.
  if (Es_Entero(provisional.municipio) && esMunicipio &&
      esMunicipio(provisional.estado, provisional.municipio))
    return provisional;
  return desde(5);
}

bool Mismo_Domicilio(const DomicilioComparable& a, const DomicilioComparable& b) {
  return Normaliza(a.calle) == Normaliza(b.calle) && Normaliza(a.exterior) == Normaliza(b.exterior) &&
         Normaliza(a.cp) == Normaliza(b.cp) && Normaliza(a.interior) == Normaliza(b.interior);
}

long Clave_Coordenada(const QString& grados, const QString& minutos) {
  // Each part is rounded separately with halves away from zero, so 2.5 gives 3 here but 2 in
  // Redondea_Caja.
  const long g = std::lround(core::Numero_O_Cero(grados, QStringLiteral("Grados")));
  const long m = std::lround(core::Numero_O_Cero(minutos, QStringLiteral("Minutos")));
  return core::Texto_DDMM(g, m).toLong();
}

ResultadoRango Coordenadas_En_Rango(long latitud, long longitud, const QString& actividad,
                                    const QString& entidad, const std::optional<RangoEstatal>& rango) {
  static const QStringList kCosteras = {QStringLiteral("MH"), QStringLiteral("10"), QStringLiteral("MI"),
                                        QStringLiteral("N4"), QStringLiteral("N8")};
  // These classes are settled without the state's box, so they never give SinRango. In state 27,
  // longitude 10230 with latitude 2600 is outside because 2600 exceeds 2560; a state not named
  // here is accepted at any position.
  if (kCosteras.contains(actividad)) {
    if (entidad == QLatin1String("04") || entidad == QLatin1String("28") || entidad == QLatin1String("30"))
      return longitud <= 10260 ? ResultadoRango::Dentro : ResultadoRango::Fuera;
    if (entidad == QLatin1String("27"))
      return longitud <= 10260 && latitud <= 2560 ? ResultadoRango::Dentro : ResultadoRango::Fuera;
    return ResultadoRango::Dentro;
  }
  if (!rango) return ResultadoRango::SinRango;
  // Joined numbers sort like the angles themselves while the minutes stay below 60, so plain
  // comparisons are enough.
  const bool dentro = rango->latitudMin <= latitud && latitud <= rango->latitudMax &&
                      rango->longitudMin <= longitud && longitud <= rango->longitudMax;
  return dentro ? ResultadoRango::Dentro : ResultadoRango::Fuera;
}

long Redondea_Caja(const QString& texto) {
  // nearbyint follows the current rounding mode, which is to the nearest with ties to even.
  return long(std::nearbyint(core::Numero_O_Cero(texto, QString(), true)));
}

// Fails only when both years are given and the start is the later one: report 2004 with start 2005
// fails, equal years pass, and an empty year counts as 0 and passes.
bool Criterio12(const QString& anioReporte, const QString& anioInicio) {
  const long reporte = Redondea_Caja(anioReporte);
  const long inicio = Redondea_Caja(anioInicio);
  return !(reporte >= 1 && inicio >= 1 && inicio > reporte);
}

// Each box is rounded before the sum, so 0.5 and 0.5 make 0 and fail.
bool Criterio15(const QString& empleados, const QString& obreros) {
  return Redondea_Caja(empleados) + Redondea_Caja(obreros) >= 1;
}

bool Criterio16(const QString& lunesViernes, const QString& sabado, const QString& domingo,
                const QString& semanas) {
  const long lv = Redondea_Caja(lunesViernes), s = Redondea_Caja(sabado), d = Redondea_Caja(domingo);
  const long w = Redondea_Caja(semanas);
  // Four zeros mean that nothing was filled in, and that passes. Once one value is given, some
  // hours and 1 to 52 weeks are required: 40, 0, 0 with 52 weeks passes, while 40, 0, 0 with 0
  // weeks fails.
  if (lv == 0 && s == 0 && d == 0 && w == 0) return true;
  const bool sinHoras = !(lv > 0 || s > 0 || d > 0);
  return !(sinHoras || w < 1 || w > 52);
}

bool Fecha_Valida(const QString& dia, const QString& mes, const QString& anio) {
  const QString d = core::Recorta_Blancos(dia), m = core::Recorta_Blancos(mes),
                a = core::Recorta_Blancos(anio);
  // The digit test keeps toInt from turning a stray text into 0. QDate then checks month lengths
  // and leap years, so 29/2/2003 is refused and 29/2/2004 accepted.
  if (!Es_Entero(d) || !Es_Entero(m) || !Es_Entero(a)) return false;
  return QDate(a.toInt(), m.toInt(), d.toInt()).isValid();
}

}  // namespace zqv::registro
