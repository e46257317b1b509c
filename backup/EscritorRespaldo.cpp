#include "backup/EscritorRespaldo.h"

#include <QFile>
#include <QSaveFile>
#include <charconv>
#include <cmath>

#include "core/ErrorSistema.h"
#include "core/EstablecimientoReporte.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/Permisos.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Texto1252.h"

namespace zqv::backup {

namespace {

// Window events run at most this often while rows are written: often enough for the details
// to scroll, rarely enough that a large report is not slowed by repainting.
constexpr qint64 kIntervaloEventosMs = 40;

bool EsNumerico(int tipo) {
  return tipo == db::dbByte || tipo == db::dbInteger || tipo == db::dbLong || tipo == db::dbSingle ||
         tipo == db::dbDouble;
}

bool EsEntero(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

// A stored number in plain decimals. A text that is no number (a value the column's type did
// not keep out) is written as NULL, like an empty cell: a number nobody typed must not come back
// from a restore as if it had been measured.
QString TextoNumero(const QVariant& v, int tipo) {
  if (EsEntero(v)) return QString::number(v.toLongLong());
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
  const int digitos = tipo == db::dbSingle ? 7 : 15;
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
    return Numero_Plano(v.toDouble(), digitos);
  const QString t = v.toString().trimmed();
  if (!core::Es_Numerico(t)) return QStringLiteral("NULL");
  return Numero_Plano(t.toDouble(), digitos);
}

bool Verdadero(const QVariant& v) {
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  if (EsEntero(v)) return v.toLongLong() != 0;
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return v.toDouble() != 0;
  const QString t = v.toString().trimmed();
  if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
      t.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0)
    return true;
  return core::Es_Numerico(t) && t.toDouble() != 0;
}

// The text of a value of the quoted kinds (text, memo, date, currency).
QString TextoValor(const QVariant& v) {
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
    return Numero_Plano(v.toDouble(), 15);
  if (EsEntero(v)) return QString::number(v.toLongLong());
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  return v.toString();
}

// Trims blanks only: tabs and line feeds at either end belong to the text.
QString QuitaBlancos(const QString& t) {
  qsizetype i = 0, j = t.size();
  while (i < j && t.at(i) == u' ') ++i;
  while (j > i && t.at(j - 1) == u' ') --j;
  return t.mid(i, j - i);
}

QString EntreApostrofos(QString t) {
  t.replace(QLatin1Char('\''), QLatin1String("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// A header value: one line, whatever the stored text holds.
QString TextoEncabezado(const QVariant& v) {
  if (v.isNull()) return {};
  QString t = TextoValor(v);
  t.remove(QLatin1Char('\r'));
  return t;
}

bool MismoNombre(const QString& a, const char* b) {
  return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString Separador_Respaldo() { return QLatin1Char('\'') + QString(91, QLatin1Char('-')); }

QString Numero_Plano(double valor, int digitos) {
  if (!std::isfinite(valor) || valor == 0) return QStringLiteral("0");
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, digitos - 1);
  const std::string_view s(buf, r.ptr - buf);
  const bool negativo = s.front() == '-';
  const auto e = s.find('e');
  std::string cifras;
  for (char c : s.substr(negativo ? 1 : 0, e - (negativo ? 1 : 0)))
    if (c != '.') cifras.push_back(c);
  while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();
  int exponente = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponente);
  // The first digit stands before the point at position exponente + 1.
  const int punto = exponente + 1;
  const int n = int(cifras.size());
  std::string plano;
  if (punto <= 0)
    plano = "0." + std::string(-punto, '0') + cifras;
  else if (punto >= n)
    plano = cifras + std::string(punto - n, '0');
  else
    plano = cifras.substr(0, punto) + '.' + cifras.substr(punto);
  if (negativo) plano.insert(plano.begin(), '-');
  return QString::fromLatin1(plano.data(), qsizetype(plano.size()));
}

QString Valor_Respaldo(const QVariant& valor, int tipo) {
  if (tipo == db::dbBoolean)
    return !valor.isNull() && Verdadero(valor) ? QStringLiteral("True") : QStringLiteral("False");
  // An unanswered quantity stays unanswered: writing 0 would restore a value the user never typed.
  if (EsNumerico(tipo)) return valor.isNull() ? QStringLiteral("NULL") : TextoNumero(valor, tipo);
  if (valor.isNull()) return QStringLiteral("NULL");
  QString t = TextoValor(valor);
  if (t.isEmpty()) return QStringLiteral("NULL");
  t.remove(QLatin1Char('\r'));
  return EntreApostrofos(QuitaBlancos(t));
}

QString Valor_Respaldo_Clasificacion(const QVariant& valor, int tipo) {
  if (tipo == db::dbBoolean || EsNumerico(tipo)) return Valor_Respaldo(valor, tipo);
  if (valor.isNull()) return QStringLiteral("NULL");
  return EntreApostrofos(TextoValor(valor));
}

QString Linea_Version(const QString& claveSistema) {
  const QString fin = claveSistema.right(2);
  if (fin.size() != 2 || !fin.at(0).isDigit() || !fin.at(1).isDigit()) return {};
  const int anio = 2000 + fin.toInt();
  if (anio < 2008) return {};
  return QStringLiteral("#NVC:") + QString::number(anio, 16).toUpper();
}

QString EscritorRespaldo::Mensaje_Sin_Establecimiento() {
  return QStringLiteral("Problema al tratar de accesar a la base de datos.");
}

EscritorRespaldo::EscritorRespaldo(AvisosRespaldo avisos) : avisos_(std::move(avisos)) {
  const core::Globales& g = core::G();
  base_ = g.gdbBase;
  clave_ = g.gsReporte[0];
  nra_ = g.gsReporte[1];
  anio_ = QString::number(g.gnAnioReporte);
  reloj_.start();
}

CondicionesReporte EscritorRespaldo::Condiciones() {
  const core::Globales& g = core::G();
  CondicionesReporte c;
  c.estatal = g.gsJurisdiccion == u"E" && g.gbEdicionEstatal;
  c.federal = g.gsJurisdiccion != u"E";
  c.seccionesIyII = !g.gbEdicionEstatal || core::Tiene_Licencia_Ambiental();
  return c;
}

void EscritorRespaldo::Aviso(const QString& texto) {
  if (avisos_.linea) avisos_.linea(texto);
}

void EscritorRespaldo::Eventos() {
  if (!avisos_.eventos) return;
  const qint64 ahora = reloj_.elapsed();
  if (ahora - ultimoEvento_ < kIntervaloEventosMs) return;
  ultimoEvento_ = ahora;
  avisos_.eventos();
}

void EscritorRespaldo::Linea(QIODevice& salida, const QString& texto) {
  QByteArray bytes = sys::Codifica_1252(texto, &sinCodigo_);
  bytes.append("\r\n", 2);
  if (salida.write(bytes) != bytes.size()) throw core::ErrorSistema::ErrorEntradaSalida(salida.errorString());
}

bool EscritorRespaldo::Escribe_Encabezado_Respaldo(QIODevice& salida) {
  db::Recordset esta = core::Abre_Establecimiento_Reporte(
      base_, QStringLiteral("esta_nra, esta_rupa, esta_nomc, esta_apri"), nra_, anio_);
  Aviso(QStringLiteral("Insertando datos generales de establecimiento"));
  if (esta.Eof()) {
    Aviso(Mensaje_Sin_Establecimiento());
    return false;
  }
  Linea(salida, QStringLiteral("#NRA: ") + TextoEncabezado(esta.Fields(0).Value()));
  Linea(salida, QStringLiteral("#RUPA: ") + TextoEncabezado(esta.Fields(1).Value()));
  Linea(salida, QStringLiteral("#Nombre común: ") + TextoEncabezado(esta.Fields(2).Value()));
  Linea(salida, QStringLiteral("#Actividad productiva: ") + TextoEncabezado(esta.Fields(3).Value()));
  esta.Close();

  Aviso(QStringLiteral("Insertando datos de cumplimiento"));
  const QString fecha = (momento_.isValid() ? momento_ : QDateTime::currentDateTime())
                            .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  db::Recordset cabecera = base_.OpenRecordset(
      QStringLiteral("SELECT ctcd_clve_sis, ctcd_anio, ctcd_tec, ctcd_legal FROM CTTRACED "
                     "WHERE ctcd_clve_sis = ? AND ctcd_anio = ?"),
      {clave_, anio_}, db::dbOpenSnapshot);
  if (!cabecera.Eof()) {
    Linea(salida, QStringLiteral("#Clave del sistema: ") + TextoEncabezado(cabecera.Fields(0).Value()));
    Linea(salida, QStringLiteral("#Fecha de creación: ") + fecha);
    Linea(salida, QStringLiteral("#Año de reporte: ") + TextoEncabezado(cabecera.Fields(1).Value()));
    Linea(salida, QStringLiteral("#Técnico responsable: ") + TextoEncabezado(cabecera.Fields(2).Value()));
    Linea(salida, QStringLiteral("#Representante legal: ") + TextoEncabezado(cabecera.Fields(3).Value()));
  } else {
    Linea(salida, QStringLiteral("#Fecha de llenado: ") + fecha);
    Linea(salida, QStringLiteral("#Año de reporte: "));
    Linea(salida, QStringLiteral("#Técnico responsable: "));
    Linea(salida, QStringLiteral("#Representante legal: "));
  }
  cabecera.Close();

  Aviso(QStringLiteral("Insertando datos de ubicación"));
  db::Recordset dir = base_.OpenRecordset(
      QStringLiteral(
          "SELECT entidad_federativa, delegacion_municipio, calle, numero_exterior, numero_interior "
          "FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = 'M' AND ctcd_anio = ?"),
      {nra_, anio_}, db::dbOpenSnapshot);
  const bool hay = !dir.Eof();
  const char* const etiquetas[] = {
      "#Entidad Federativa: ", "#Municipio: ", "#Calle: ", "#Número exterior: ", "#Número interior: "};
  for (int i = 0; i < 5; ++i)
    Linea(salida,
          QString::fromUtf8(etiquetas[i]) + (hay ? TextoEncabezado(dir.Fields(i).Value()) : QString()));
  dir.Close();

  const QString version = Linea_Version(clave_);
  if (!version.isEmpty()) Linea(salida, version);
  return true;
}

void EscritorRespaldo::Respalda_Tabla(QIODevice& salida, const EntradaRespaldo& e) {
  const QString valor = e.PorNra() ? nra_ : clave_;
  if (valor.isEmpty()) return;
  QString sql = QStringLiteral("SELECT ") + (e.columnas.isEmpty() ? QStringLiteral("*") : e.columnas) +
                QStringLiteral(" FROM ") + e.tabla + QStringLiteral(" WHERE ") + e.campoClave +
                QStringLiteral(" = ?");
  QVariantList valores{valor};
  if (e.PorNra()) {
    sql += QStringLiteral(" AND ") + e.campoAnio + QStringLiteral(" = ?");
    valores << anio_;
  }
  if (!e.filtro.isEmpty()) sql += QStringLiteral(" AND ") + e.filtro;
  if (MismoNombre(e.tabla, "CRITREPORT")) sql += QStringLiteral(" ORDER BY crte_id_crit ASC");

  db::Recordset rs = base_.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  const int cuenta = rs.RecordCount();
  const bool titulada = !e.titulo.isEmpty();
  if (titulada) {
    const QString lineaCuenta =
        QLatin1Char('$') + QString::number(cuenta) + QStringLiteral(" Registros para ") + e.titulo;
    Linea(salida, Separador_Respaldo());
    Linea(salida, lineaCuenta);
    if (cuenta > 0) Aviso(Separador_Respaldo());
    Aviso(lineaCuenta);
  } else if (cuenta > 0) {
    Aviso(QStringLiteral("Respaldando ") + QString::number(cuenta) + QStringLiteral(" datos en tabla: ") +
          e.tabla);
  }
  if (cuenta == 0) return;

  // The database numbers the nodes itself, so a restore must not carry their old numbers.
  db::Fields campos = rs.Fields();
  std::vector<int> indices;
  std::vector<int> tipos;
  QStringList nombres;
  for (int i = 0; i < campos.Count(); ++i) {
    const db::Field f = campos[i];
    if (MismoNombre(f.Name(), "nodo_clve")) continue;
    indices.push_back(i);
    tipos.push_back(f.Type());
    nombres << f.Name();
  }
  const QString inicio = (MismoNombre(e.tabla, "RAZEMITRA") || MismoNombre(e.tabla, "OBACLASUG")
                              ? QStringLiteral("%Insert Into ")
                              : QStringLiteral("Insert Into ")) +
                         e.tabla + QLatin1Char('(');
  const bool clasificacion = MismoNombre(e.tabla, "MOVSCLASIFICA");
  const QString cabeza = inicio + nombres.join(QLatin1Char(',')) + QStringLiteral(") Values(");

  QString linea;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    if (!clasificacion) {
      linea = cabeza;
      for (size_t k = 0; k < indices.size(); ++k) {
        if (k) linea += QLatin1Char(',');
        linea += Valor_Respaldo(campos[indices[k]].Value(), tipos[k]);
      }
    } else {
      // The classification row names only the columns that hold a value, the first always;
      // each row gets its own list so that both lists of a line always pair up.
      QStringList columnas, lista;
      for (size_t k = 0; k < indices.size(); ++k) {
        const QVariant v = campos[indices[k]].Value();
        if (k > 0 && v.isNull()) continue;
        columnas << nombres[int(k)];
        lista << Valor_Respaldo_Clasificacion(v, tipos[k]);
      }
      linea = inicio + columnas.join(QLatin1Char(',')) + QStringLiteral(") Values(") +
              lista.join(QLatin1Char(','));
    }
    linea += QStringLiteral(");");
    Linea(salida, linea);
    Eventos();
  }
  rs.Close();
}

void EscritorRespaldo::Respalda_Tablas(QIODevice& salida) {
  const CondicionesReporte c = Condiciones();
  for (const EntradaRespaldo& e : Lista_Respaldo(c.estatal)) {
    if (!Aplica(e.condicion, c)) continue;
    if (!e.aviso.isEmpty()) Aviso(e.aviso);
    Respalda_Tabla(salida, e);
  }
}

ResultadoRespaldo EscritorRespaldo::Genera(const QString& ruta) {
  ResultadoRespaldo r;
  sinCodigo_.clear();
  QSaveFile archivo(ruta);
  // A run that stops half way must not leave a backup that looks whole: the file is written
  // aside and put in place only at the end, and an older working file goes away.
  auto descarta = [&] {
    archivo.cancelWriting();
    QFile::remove(ruta);
  };
  try {
    if (!archivo.open(QIODevice::WriteOnly))
      throw core::ErrorSistema::ErrorEntradaSalida(archivo.errorString());
    Aviso(QStringLiteral("Guardando datos generales de respaldo"));
    if (!Escribe_Encabezado_Respaldo(archivo)) {
      descarta();
      r.estado = ResultadoRespaldo::SinEstablecimiento;
      r.descripcion = Mensaje_Sin_Establecimiento();
      return r;
    }
    Aviso(QStringLiteral("Guardando base de datos"));
    Respalda_Tablas(archivo);
    if (!archivo.commit()) throw core::ErrorSistema::ErrorEntradaSalida(archivo.errorString());
    r.estado = ResultadoRespaldo::Hecho;
    r.sinCodigo = sinCodigo_;
  } catch (const std::exception& ex) {
    descarta();
    r.estado = ResultadoRespaldo::Falla;
    r.numero = core::Numero_Error(ex);
    r.descripcion = core::Descripcion_Error(ex);
  }
  return r;
}

}  // namespace zqv::backup
