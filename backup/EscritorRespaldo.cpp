#include "backup/EscritorRespaldo.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/Busquedas.h"
#include "core/ErrorSistema.h"
#include "core/EstablecimientoReporte.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/Permisos.h"
#include "platform/db/Recordset.h"
#include "platform/sys/EscrituraArchivo.h"
#include "platform/sys/Texto1252.h"

namespace zqv::backup {

namespace {

// Window events run at most this often while rows are written: often enough for the details
// to scroll, rarely enough that a large report is not slowed by repainting.
constexpr qint64 kIntervaloEventosMs = 40;
// Rows between two looks at the clock.
constexpr int kRenglonesPorVistazo = 256;
// The file is written in blocks of about this size: one write per row cost more than the row.
constexpr qsizetype kBloqueEscritura = 1 << 20;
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

// One value of a row, as the database returns it or as a caller gives it: numbers and texts
// are read where they lie, anything else through its text.
struct ValorCampo {
  enum Clase { Nulo, Entero, Real, Logico, Texto, Otro };
  Clase clase = Nulo;
  qint64 entero = 0;    // Entero, and Logico as 0 or not
  double real = 0;      // Real
  QByteArrayView utf8;  // Texto
  QString texto;        // Otro

  // The value's text, for the rare cases that need it whole.
  QString Cadena() const { return clase == Texto ? QString::fromUtf8(utf8) : texto; }
};

ValorCampo DeVariante(const QVariant& v, QByteArray* almacen) {
  ValorCampo c;
  if (v.isNull()) return c;
  if (v.typeId() == QMetaType::Bool) {
    c.clase = ValorCampo::Logico;
    c.entero = v.toBool() ? 1 : 0;
  } else if (EsEntero(v)) {
    c.clase = ValorCampo::Entero;
    c.entero = v.toLongLong();
  } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
    c.clase = ValorCampo::Real;
    c.real = v.toDouble();
  } else if (v.typeId() == QMetaType::QString) {
    *almacen = v.toString().toUtf8();
    c.clase = ValorCampo::Texto;
    c.utf8 = *almacen;
  } else {
    c.clase = ValorCampo::Otro;
    c.texto = v.toString();
  }
  return c;
}

// The value in the current row of a query, into `c`; a text that is not well-formed UTF-8 is
// read as the engine converts it. Only what the new kind reads is set: the row's values are
// reused from row to row.
void DeLectura(const db::Lectura& l, int i, ValorCampo& c) {
  const db::Lectura::Celda v = l.Lee_Celda(i);
  switch (v.clase) {
    case db::Lectura::Clase::Nulo:
      c.clase = ValorCampo::Nulo;
      break;
    case db::Lectura::Clase::Entero:
      c.clase = ValorCampo::Entero;
      c.entero = v.entero;
      break;
    case db::Lectura::Clase::Real:
      c.clase = ValorCampo::Real;
      c.real = v.real;
      break;
    case db::Lectura::Clase::Texto:
      c.clase = ValorCampo::Texto;
      c.utf8 = v.utf8;
      break;
    case db::Lectura::Clase::Binario:
      c.clase = ValorCampo::Otro;
      c.texto = l.Valor(i).toString();
      break;
  }
}

void AgregaEntero(BuferRespaldo& b, qint64 n) {
  char* p = b.Reserva(24);
  b.Fija(std::to_chars(p, p + 24, n).ptr);
}

// A number in plain decimals into `buf` (at least 400 characters); returns its length.
// The backup writes a value that is not finite as 0, the way it has always read back.
qsizetype NumeroPlano(char* buf, double valor, int digitos) {
  const qsizetype n = core::Escribe_Numero_Plano(buf, valor, digitos);
  if (n > 0) return n;
  buf[0] = '0';
  return 1;
}

void AgregaPlano(BuferRespaldo& b, double valor, int digitos) {
  char* p = b.Reserva(core::kLargoNumeroPlano);
  b.Fija(p + NumeroPlano(p, valor, digitos));
}

bool Verdadero(const ValorCampo& v) {
  switch (v.clase) {
    case ValorCampo::Nulo:
      return false;
    case ValorCampo::Entero:
    case ValorCampo::Logico:
      return v.entero != 0;
    case ValorCampo::Real:
      return v.real != 0;
    default:
      break;
  }
  const QString t = v.Cadena().trimmed();
  if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
      t.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0)
    return true;
  return core::Es_Numerico(t) && t.toDouble() != 0;
}

// The n bytes from `p` (0 < n < 16) copied to `d`, in two moves that may overlap.
inline void Copia_Corta(char* d, const unsigned char* p, qsizetype n) {
  if (n >= 8) {
    std::uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + n - 8, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 8, &b, 8);
  } else if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 4, &b, 4);
  } else {
    d[0] = char(p[0]);
    d[n / 2] = char(p[n / 2]);
    d[n - 1] = char(p[n - 1]);
  }
}

// Up to sixteen bytes from `p` are copied to `d` (which has room for sixteen) and the count of
// those before the first apostrophe, carriage return or byte above ASCII is returned, at most `n`.
// Only the text is read: its `antes` bytes before `p` and its `n` from `p`. Its last bytes are
// looked at in the sixteen that end where it ends, or one by one in a text shorter than that: a
// copy to a block of sixteen, read back at once, waited on the copy every time.
inline int Comunes_De_Bloque(const unsigned char* p, qsizetype n, qsizetype antes, char* d) {
#if defined(__SSE2__)
  auto marcas = [](__m128i x) {
    const __m128i aparte =
        _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\'')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\r')));
    return unsigned(_mm_movemask_epi8(_mm_or_si128(x, aparte)));
  };
  if (n >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), x);
    const unsigned m = marcas(x);
    return m == 0 ? 16 : __builtin_ctz(m);
  }
  if (antes + n >= 16) {
    const unsigned m =
        (marcas(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16))) >> (16 - n)) | (1u << n);
    Copia_Corta(d, p, n);
    return __builtin_ctz(m);
  }
#endif
  int k = 0;
  const int tope = n < 16 ? int(n) : 16;
  while (k < tope && p[k] < 0x80 && p[k] != '\'' && p[k] != '\r') {
    d[k] = char(p[k]);
    ++k;
  }
  return k;
}

// A text between apostrophes, each of its own written twice; `recorta` drops carriage returns
// and the blanks at both ends. False, with `b` as it was, when the bytes are not UTF-8.
bool AgregaTextoUtf8(BuferRespaldo& b, QByteArrayView t, bool recorta, QString* sinCodigo) {
  qsizetype i = 0, j = t.size();
  if (recorta) {
    while (i < j && (t[i] == ' ' || t[i] == '\r')) ++i;
    while (j > i && (t[j - 1] == ' ' || t[j - 1] == '\r')) --j;
  }
  // Room for the text with every byte an apostrophe written twice, the two around it, and the
  // whole last block of sixteen where only its first bytes count.
  char* d = b.Reserva(2 * (j - i) + 2 + 16);
  const auto* p = reinterpret_cast<const unsigned char*>(t.data());
  *d++ = '\'';
  while (i < j) {
    // Sixteen bytes at a time up to the first byte that needs more than a copy: in a report's
    // texts, most often an accented letter.
    const int comunes = Comunes_De_Bloque(p + i, j - i, i, d);
    d += comunes;
    i += comunes;
    if (i >= j) break;
    if (comunes == 16) continue;
    const unsigned char c = p[i];
    if (c < 0x80) {
      if (c == '\'') {
        *d++ = '\'';
        *d++ = '\'';
      } else if (!recorta) {  // a carriage return
        *d++ = char(c);
      }
      ++i;
      continue;
    }
    // The letters of Latin-1 (accents, ñ), which the code page holds under their own number,
    // are most of the bytes above ASCII in a report: they are turned here, the rest below.
    if (i + 1 < j && (c == 0xC3 || (c == 0xC2 && p[i + 1] >= 0xA0)) && (p[i + 1] & 0xC0) == 0x80) {
      *d++ = char(((c & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu));
      i += 2;
      continue;
    }
    // A run of bytes above ASCII holds whole UTF-8 sequences, or the bytes are no UTF-8.
    qsizetype k = i + 1;
    while (k < j && p[k] >= 0x80) ++k;
    d = sys::Escribe_Utf8_1252(d, t.data() + i, k - i, sinCodigo);
    if (!d) return false;
    i = k;
  }
  *d++ = '\'';
  b.Fija(d);
  return true;
}

void AgregaTexto(BuferRespaldo& b, QString t, QString* sinCodigo) {
  t.replace(QLatin1Char('\''), QLatin1String("''"));
  b.Agrega('\'');
  b.Agrega_Bytes(sys::Codifica_1252(t, sinCodigo));
  b.Agrega('\'');
}

// The text of a value of the quoted kinds (text, memo, date, currency), for a number.
void AgregaNumeroEntreApostrofos(BuferRespaldo& b, const ValorCampo& v) {
  b.Agrega('\'');
  if (v.clase == ValorCampo::Real)
    AgregaPlano(b, v.real, 15);
  else if (v.clase == ValorCampo::Entero)
    AgregaEntero(b, v.entero);
  else
    b.Agrega(v.entero ? "True" : "False");
  b.Agrega('\'');
}

// One value of an insert line, by the column's kind, in the file's code page: the one encoding
// of every value the writer writes. False, with `b` as it was, for a text that is not UTF-8.
bool AgregaValor(BuferRespaldo& b, const ValorCampo& v, int tipo, bool clasificacion, QString* sinCodigo) {
  if (tipo == db::dbBoolean) {
    b.Agrega(Verdadero(v) ? "True" : "False");
    return true;
  }
  if (EsNumerico(tipo)) {
    const int digitos = tipo == db::dbSingle ? 7 : 15;
    switch (v.clase) {
      case ValorCampo::Nulo:
        // An unanswered quantity stays unanswered: writing 0 would restore a value the user
        // never typed.
        b.Agrega("NULL");
        break;
      case ValorCampo::Entero:
        AgregaEntero(b, v.entero);
        break;
      case ValorCampo::Logico:
        b.Agrega(v.entero ? "-1" : "0");
        break;
      case ValorCampo::Real:
        AgregaPlano(b, v.real, digitos);
        break;
      default: {
        // A text that is no number (a value the column's type did not keep out) is written as
        // NULL, like an empty cell: a number nobody typed must not come back from a restore as
        // if it had been measured.
        const QString t = v.Cadena().trimmed();
        if (core::Es_Numerico(t))
          AgregaPlano(b, t.toDouble(), digitos);
        else
          b.Agrega("NULL");
      }
    }
    return true;
  }
  switch (v.clase) {
    case ValorCampo::Nulo:
      b.Agrega("NULL");
      return true;
    case ValorCampo::Entero:
    case ValorCampo::Real:
    case ValorCampo::Logico:
      AgregaNumeroEntreApostrofos(b, v);
      return true;
    case ValorCampo::Texto:
      if (v.utf8.isEmpty() && !clasificacion) {
        b.Agrega("NULL");
        return true;
      }
      return AgregaTextoUtf8(b, v.utf8, !clasificacion, sinCodigo);
    case ValorCampo::Otro:
      break;
  }
  if (clasificacion) {
    AgregaTexto(b, v.texto, sinCodigo);
  } else if (v.texto.isEmpty()) {
    b.Agrega("NULL");
  } else {
    QString t = v.texto;
    t.remove(QLatin1Char('\r'));
    AgregaTexto(b, core::Recorta_Blancos(t), sinCodigo);
  }
  return true;
}

QString ValorComoTexto(const QVariant& valor, int tipo, bool clasificacion) {
  QByteArray almacen;
  BuferRespaldo b;
  const ValorCampo v = DeVariante(valor, &almacen);
  if (!AgregaValor(b, v, tipo, clasificacion, nullptr)) {
    ValorCampo otro;
    otro.clase = ValorCampo::Otro;
    otro.texto = valor.toString();
    AgregaValor(b, otro, tipo, clasificacion, nullptr);
  }
  return sys::Decodifica_1252(b.Datos(), b.Tamano());
}

// A header value: one line, whatever the stored text holds.
QString TextoEncabezado(const QVariant& v) {
  if (v.isNull()) return {};
  QString t;
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
    t = Numero_Plano(v.toDouble(), 15);
  else if (EsEntero(v))
    t = QString::number(v.toLongLong());
  else if (v.typeId() == QMetaType::Bool)
    t = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  else
    t = v.toString();
  t.remove(QLatin1Char('\r'));
  return t;
}

bool MismoNombre(const QString& a, const char* b) {
  return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// One value of the current row into the file's bytes.
void EscribeValor(BuferRespaldo& b, QString* sinCodigo, const db::Lectura& rs, int i, ValorCampo& v, int tipo,
                  bool clasificacion) {
  if (AgregaValor(b, v, tipo, clasificacion, sinCodigo)) return;
  // Bytes that are no UTF-8 (written by another program) are taken as the engine reads them.
  v.clase = ValorCampo::Otro;
  v.texto = rs.Valor(i).toString();
  AgregaValor(b, v, tipo, clasificacion, sinCodigo);
}

// How the values of one column of a block are written, decided once for the block.
struct ColumnaBloque {
  enum Forma : unsigned char { Logica, Numero, Comillas };
  int indice = 0;
  int tipo = 0;
  Forma forma = Comillas;
  int digitos = 15;

  ColumnaBloque(int i, int t)
      : indice(i),
        tipo(t),
        forma(t == db::dbBoolean ? Logica
              : EsNumerico(t)    ? Numero
                                 : Comillas),
        digitos(t == db::dbSingle ? 7 : 15) {}
};

// The values a report is made of (numbers in number columns, texts in text columns, Nulls),
// straight from the row into the file's bytes: the bytes AgregaValor writes for them, without
// the steps it takes to find out what they are. False, with `b` as it was, for any other value,
// which AgregaValor then writes. Not for the classification block.
inline bool AgregaComun(BuferRespaldo& b, const db::Lectura::Celda& c, const ColumnaBloque& col,
                        QString* sinCodigo) {
  using Clase = db::Lectura::Clase;
  switch (col.forma) {
    case ColumnaBloque::Logica:
      if (c.clase == Clase::Nulo || c.clase == Clase::Entero) {
        b.Agrega(c.clase == Clase::Entero && c.entero != 0 ? std::string_view("True")
                                                           : std::string_view("False"));
        return true;
      }
      return false;
    case ColumnaBloque::Numero:
      switch (c.clase) {
        case Clase::Entero:
          AgregaEntero(b, c.entero);
          return true;
        case Clase::Real:
          AgregaPlano(b, c.real, col.digitos);
          return true;
        case Clase::Nulo:
          b.Agrega("NULL");
          return true;
        default:
          return false;
      }
    case ColumnaBloque::Comillas:
      if (c.clase == Clase::Texto) {
        if (!c.utf8.isEmpty()) return AgregaTextoUtf8(b, c.utf8, true, sinCodigo);
        b.Agrega("NULL");
        return true;
      }
      if (c.clase == Clase::Nulo) {
        b.Agrega("NULL");
        return true;
      }
      return false;
  }
  return false;
}

void TiposDeExpresiones(db::Database& base, const QString& consulta, const QVariantList& valores,
                        const std::vector<int>& indices, std::vector<int>& tipos) {
  // A column that declares no type (an expression) is of the kind of the first value it holds,
  // as a recordset's field is; its rows are read once more to find it.
  std::vector<size_t> pendientes;
  for (size_t k = 0; k < tipos.size(); ++k)
    if (tipos[k] == 0) pendientes.push_back(k);
  if (pendientes.empty()) return;
  for (size_t k : pendientes) tipos[k] = db::dbText;
  db::Lectura rs = base.Lee(consulta, valores);
  while (!pendientes.empty() && rs.Siguiente())
    std::erase_if(pendientes, [&](size_t k) {
      const db::Lectura::Clase c = rs.ClaseDe(indices[k]);
      if (c == db::Lectura::Clase::Nulo) return false;
      if (c == db::Lectura::Clase::Entero) tipos[k] = db::dbLong;
      if (c == db::Lectura::Clase::Real) tipos[k] = db::dbDouble;
      return true;
    });
}

}  // namespace

QString Separador_Respaldo() { return QLatin1Char('\'') + QString(91, QLatin1Char('-')); }

QString Numero_Plano(double valor, int digitos) {
  char buf[core::kLargoNumeroPlano];
  return QString::fromLatin1(buf, NumeroPlano(buf, valor, digitos));
}

QString Valor_Respaldo(const QVariant& valor, int tipo) { return ValorComoTexto(valor, tipo, false); }

QString Valor_Respaldo_Clasificacion(const QVariant& valor, int tipo) {
  return ValorComoTexto(valor, tipo, true);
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

void BuferRespaldo::Crece(qsizetype n) {
  const qsizetype usado = Tamano();
  const qsizetype capacidad =
      std::max({usado + n, 2 * qsizetype(fin_ - mem_.get()), kBloqueEscritura + 4096});
  std::unique_ptr<char[]> otra(new char[size_t(capacidad)]);
  if (usado) std::memcpy(otra.get(), mem_.get(), size_t(usado));
  mem_ = std::move(otra);
  p_ = mem_.get() + usado;
  fin_ = mem_.get() + capacidad;
}

void EscritorRespaldo::Linea(const QString& texto) {
  bufer_.Agrega_Bytes(sys::Codifica_1252(texto, &sinCodigo_));
  bufer_.Agrega("\r\n");
}

void EscritorRespaldo::Vuelca(bool todo) {
  const qsizetype n = bufer_.Tamano();
  if (!destino_ || n == 0 || (!todo && n < kBloqueEscritura)) return;
  if (destino_->write(bufer_.Datos(), n) != n)
    throw core::ErrorSistema::ErrorEntradaSalida(destino_->errorString());
  bufer_.Trunca(0);
}

bool EscritorRespaldo::Escribe_Encabezado_Respaldo(QIODevice& salida) {
  destino_ = &salida;
  const bool hecho = Encabezado();
  Vuelca(true);
  return hecho;
}

bool EscritorRespaldo::Encabezado() {
  db::Recordset esta = core::Abre_Establecimiento_Reporte(
      base_, QStringLiteral("esta_nra, esta_rupa, esta_nomc, esta_apri"), nra_, anio_);
  Aviso(QStringLiteral("Insertando datos generales de establecimiento"));
  if (esta.Eof()) {
    Aviso(Mensaje_Sin_Establecimiento());
    return false;
  }
  Linea(QStringLiteral("#NRA: ") + TextoEncabezado(esta.Fields(0).Value()));
  Linea(QStringLiteral("#RUPA: ") + TextoEncabezado(esta.Fields(1).Value()));
  Linea(QStringLiteral("#Nombre común: ") + TextoEncabezado(esta.Fields(2).Value()));
  Linea(QStringLiteral("#Actividad productiva: ") + TextoEncabezado(esta.Fields(3).Value()));
  esta.Close();

  Aviso(QStringLiteral("Insertando datos de cumplimiento"));
  const QString fecha = (momento_.isValid() ? momento_ : QDateTime::currentDateTime())
                            .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  db::Recordset cabecera = base_.OpenRecordset(
      QStringLiteral("SELECT ctcd_clve_sis, ctcd_anio, ctcd_tec, ctcd_legal FROM CTTRACED "
                     "WHERE ctcd_clve_sis = ? AND ctcd_anio = ?"),
      {clave_, anio_}, db::dbOpenSnapshot);
  if (!cabecera.Eof()) {
    Linea(QStringLiteral("#Clave del sistema: ") + TextoEncabezado(cabecera.Fields(0).Value()));
    Linea(QStringLiteral("#Fecha de creación: ") + fecha);
    Linea(QStringLiteral("#Año de reporte: ") + TextoEncabezado(cabecera.Fields(1).Value()));
    Linea(QStringLiteral("#Técnico responsable: ") + TextoEncabezado(cabecera.Fields(2).Value()));
    Linea(QStringLiteral("#Representante legal: ") + TextoEncabezado(cabecera.Fields(3).Value()));
  } else {
    Linea(QStringLiteral("#Fecha de llenado: ") + fecha);
    Linea(QStringLiteral("#Año de reporte: "));
    Linea(QStringLiteral("#Técnico responsable: "));
    Linea(QStringLiteral("#Representante legal: "));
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
    Linea(QString::fromUtf8(etiquetas[i]) + (hay ? TextoEncabezado(dir.Fields(i).Value()) : QString()));
  dir.Close();

  const QString version = Linea_Version(clave_);
  if (!version.isEmpty()) Linea(version);
  return true;
}

void EscritorRespaldo::Respalda_Tabla(QIODevice& salida, const EntradaRespaldo& e) {
  destino_ = &salida;
  Bloque(e);
  Vuelca(true);
}

void EscritorRespaldo::Bloque(const EntradaRespaldo& e) {
  const QString valor = e.PorNra() ? nra_ : clave_;
  if (valor.isEmpty()) return;
  QString donde =
      QStringLiteral(" FROM ") + e.tabla + QStringLiteral(" WHERE ") + e.campoClave + QStringLiteral(" = ?");
  QVariantList valores{valor};
  if (e.PorNra()) {
    donde += QStringLiteral(" AND ") + e.campoAnio + QStringLiteral(" = ?");
    valores << anio_;
  }
  if (!e.filtro.isEmpty()) donde += QStringLiteral(" AND ") + e.filtro;
  const QString lista = e.columnas.isEmpty() ? QStringLiteral("*") : e.columnas;
  QString consulta = QStringLiteral("SELECT ") + lista + donde;
  // The count line goes before the rows. The rows go in the order they were stored, which a
  // restore keeps, so that a restored report writes the same file again.
  qint64 cuenta = 0, primera = 0, ultima = 0;
  // A table that holds this report's rows alone (a file of one establishment and one year, the
  // usual one) is read whole, in the order its rows lie: its first and its last row in the order
  // of the key's index say so, and the table counts its rows from its pages, without visiting
  // each row. Counted through the index, every row of the report was visited once more before
  // it was read.
  bool todas = false;
  if (e.filtro.isEmpty()) {
    QString orden = e.campoClave, ordenInverso = e.campoClave + QStringLiteral(" DESC");
    if (e.PorNra()) {
      orden += QStringLiteral(", ") + e.campoAnio;
      ordenInverso += QStringLiteral(", ") + e.campoAnio + QStringLiteral(" DESC");
    }
    // Whether the table's row at one end of that order is the report's: 1 or 0.
    auto extremo = [&](const QString& orden) {
      return QStringLiteral("(SELECT COUNT(*)") + donde +
             QStringLiteral(" AND _rowid_ = (SELECT _rowid_ FROM ") + e.tabla + QStringLiteral(" ORDER BY ") +
             orden + QStringLiteral(" LIMIT 1))");
    };
    // The table is counted only when both ends are the report's: otherwise the block is counted
    // through the index below, and the table's count would be work thrown away.
    db::Lectura n = base_.Lee(QStringLiteral("SELECT CASE WHEN ") + extremo(orden) + QStringLiteral(" + ") +
                                  extremo(ordenInverso) + QStringLiteral(" = 2 THEN (SELECT COUNT(*) FROM ") +
                                  e.tabla + QStringLiteral(") END"),
                              valores + valores);
    if (n.Siguiente() && n.ClaseDe(0) != db::Lectura::Clase::Nulo) {
      todas = true;
      cuenta = n.Entero(0);
    }
  }
  if (todas) {
    donde = QStringLiteral(" FROM ") + e.tabla;
    valores.clear();
    consulta = QStringLiteral("SELECT ") + lista + donde;
  } else {
    // The index counts the report's rows, and finds their first and last, without reading the table.
    db::Lectura n = base_.Lee(QStringLiteral("SELECT COUNT(*), MIN(_rowid_), MAX(_rowid_)") + donde, valores);
    if (n.Siguiente()) {
      cuenta = n.Entero(0);
      primera = n.Entero(1);
      ultima = n.Entero(2);
    }
  }
  if (MismoNombre(e.tabla, "CRITREPORT")) {
    consulta += QStringLiteral(" ORDER BY crte_id_crit ASC");
  } else {
    // A restore stores the transfers from the file's last line to its first: they are listed
    // last stored first, so that they come back in their order.
    const QString orden = MismoNombre(e.tabla, "TRANSFEREN") ? QStringLiteral(" ORDER BY _rowid_ DESC")
                                                             : QStringLiteral(" ORDER BY _rowid_");
    // When no other row lies between the report's first and last, they are read as they lie in
    // the table: through the index, every row was sought in the table, where rows stored in
    // another order than the index's took pages out of the cache that the next row needed again.
    if (!todas && cuenta > 0 && ultima - primera + 1 == cuenta) {
      consulta = QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM ") + e.tabla +
                 QStringLiteral(" NOT INDEXED WHERE _rowid_ BETWEEN ? AND ?") + orden;
      valores = QVariantList{primera, ultima};
    } else {
      consulta += orden;
    }
  }
  if (!e.titulo.isEmpty()) {
    const QString lineaCuenta =
        QLatin1Char('$') + QString::number(cuenta) + QStringLiteral(" Registros para ") + e.titulo;
    Linea(Separador_Respaldo());
    Linea(lineaCuenta);
    if (cuenta > 0) Aviso(Separador_Respaldo());
    Aviso(lineaCuenta);
  } else if (cuenta > 0) {
    Aviso(QStringLiteral("Respaldando ") + QString::number(cuenta) + QStringLiteral(" datos en tabla: ") +
          e.tabla);
  }
  if (cuenta == 0) return;

  db::Lectura rs = base_.Lee(consulta, valores);
  if (!rs.Siguiente()) return;

  // The database numbers the nodes itself, so a restore must not carry their old numbers.
  std::vector<int> indices;
  std::vector<int> tipos;
  QStringList nombres;
  for (int i = 0; i < rs.Columnas(); ++i) {
    const QString nombre = rs.Nombre(i);
    if (MismoNombre(nombre, "nodo_clve")) continue;
    indices.push_back(i);
    tipos.push_back(rs.Tipo(i));
    nombres << nombre;
  }
  TiposDeExpresiones(base_, consulta, valores, indices, tipos);
  const QString inicio = (MismoNombre(e.tabla, "RAZEMITRA") || MismoNombre(e.tabla, "OBACLASUG")
                              ? QStringLiteral("%Insert Into ")
                              : QStringLiteral("Insert Into ")) +
                         e.tabla + QLatin1Char('(');
  const bool clasificacion = MismoNombre(e.tabla, "MOVSCLASIFICA");
  const QByteArray cabeza =
      sys::Codifica_1252(inicio + nombres.join(QLatin1Char(',')) + QStringLiteral(") Values("), &sinCodigo_);

  std::vector<ValorCampo> fila(indices.size());
  std::vector<ColumnaBloque> columnas;
  for (size_t k = 0; k < indices.size(); ++k) columnas.emplace_back(indices[k], tipos[k]);
  int vistazo = 0;
  do {
    if (!clasificacion) {
      bufer_.Agrega_Bytes(cabeza);
      for (size_t k = 0; k < columnas.size(); ++k) {
        if (k) bufer_.Agrega(',');
        const ColumnaBloque& col = columnas[k];
        if (AgregaComun(bufer_, rs.Lee_Celda(col.indice), col, &sinCodigo_)) continue;
        DeLectura(rs, col.indice, fila[k]);
        EscribeValor(bufer_, &sinCodigo_, rs, col.indice, fila[k], col.tipo, false);
      }
    } else {
      for (size_t k = 0; k < indices.size(); ++k) DeLectura(rs, indices[k], fila[k]);
      // The classification row names only the columns that hold a value, the first always;
      // each row gets its own list so that both lists of a line always pair up.
      QStringList columnas;
      for (size_t k = 0; k < indices.size(); ++k)
        if (k == 0 || fila[k].clase != ValorCampo::Nulo) columnas << nombres[int(k)];
      bufer_.Agrega_Bytes(sys::Codifica_1252(
          inicio + columnas.join(QLatin1Char(',')) + QStringLiteral(") Values("), &sinCodigo_));
      bool primero = true;
      for (size_t k = 0; k < indices.size(); ++k) {
        if (k > 0 && fila[k].clase == ValorCampo::Nulo) continue;
        if (!primero) bufer_.Agrega(',');
        primero = false;
        EscribeValor(bufer_, &sinCodigo_, rs, indices[k], fila[k], tipos[k], true);
      }
    }
    bufer_.Agrega(");\r\n");
    Vuelca(false);
    if (++vistazo == kRenglonesPorVistazo) {
      vistazo = 0;
      Eventos();
    }
  } while (rs.Siguiente());
}

void EscritorRespaldo::Respalda_Tablas(QIODevice& salida) {
  destino_ = &salida;
  const CondicionesReporte c = Condiciones();
  for (const EntradaRespaldo& e : Lista_Respaldo(c.estatal)) {
    if (!Aplica(e.condicion, c)) continue;
    if (!e.aviso.isEmpty()) Aviso(e.aviso);
    Bloque(e);
  }
  Vuelca(true);
}

ResultadoRespaldo EscritorRespaldo::Genera(const QString& ruta) {
  ResultadoRespaldo r;
  sinCodigo_.clear();
  bufer_.Trunca(0);
  sys::ArchivoNuevo archivo(ruta);
  // A run that stops half way must not leave a backup that looks whole: the file is written
  // aside and put in place only at the end, and an older working file goes away.
  auto descarta = [&] {
    archivo.Descarta();
    QFile::remove(ruta);
  };
  try {
    if (!archivo.open(QIODevice::WriteOnly))
      throw core::ErrorSistema::ErrorEntradaSalida(archivo.errorString());
    Aviso(QStringLiteral("Guardando datos generales de respaldo"));
    if (!Escribe_Encabezado_Respaldo(archivo)) {
      destino_ = nullptr;
      descarta();
      r.estado = ResultadoRespaldo::SinEstablecimiento;
      r.descripcion = Mensaje_Sin_Establecimiento();
      return r;
    }
    Aviso(QStringLiteral("Guardando base de datos"));
    {
      // One read of the whole report: each block's count line and its rows see the same rows.
      db::Transaccion lectura(base_);
      Respalda_Tablas(archivo);
      lectura.Commit();
    }
    destino_ = nullptr;
    if (!archivo.Confirma()) throw core::ErrorSistema::ErrorEntradaSalida(archivo.errorString());
    r.estado = ResultadoRespaldo::Hecho;
    r.sinCodigo = sinCodigo_;
  } catch (const std::exception& ex) {
    // What the file being written met (a disk without room), before the file is dropped.
    const sys::MotivoEscritura motivo = archivo.Motivo();
    const db::FallaArchivo delRespaldo = db::FallaDe(motivo);
    destino_ = nullptr;
    bufer_.Trunca(0);
    descarta();
    r.estado = ResultadoRespaldo::Falla;
    r.numero = core::Numero_Error(ex);
    r.descripcion = core::Descripcion_Error(ex);
    r.falla = db::FallaDe(ex);
    if (r.falla == db::FallaArchivo::Ninguna && delRespaldo != db::FallaArchivo::Ninguna) {
      r.falla = delRespaldo;
      r.archivo = ruta;
      // The details the window shows say a full disk in the program's words, not the system's.
      if (motivo == sys::MotivoEscritura::Lleno)
        r.descripcion = core::ErrorSistema::ErrorEntradaSalida(sys::Texto_Motivo(motivo, {})).Description();
    }
  }
  return r;
}

}  // namespace zqv::backup
