#include "backup/RecuperaRespaldo.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "backup/DepuraRespaldo.h"
#include "backup/LectorRespaldo.h"
#include "backup/ListaRespaldo.h"
#include "core/ConversionUnidades.h"
#include "core/EliminaReporte.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ImagenesDiagrama.h"
#include "core/RenglonesRepetidos.h"
#include "platform/db/Citas.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"
#include "platform/sys/EscrituraArchivo.h"

namespace zqv::backup {

QString Mensaje_Linea_Invalida(int numero, const QString& motivo) {
  return QStringLiteral(
             "El respaldo no se recuperó: la línea %1 del archivo no es válida (%2). "
             "No se modificó la base de datos.")
      .arg(numero)
      .arg(motivo);
}

ClaseError Clase_De_Error(int numero) {
  switch (numero) {
    case 3201:
      return ErrReferencia;
    case 3022:
      return ErrDuplicidad;
    case 3075:
      return ErrSintaxis;
    case 3314:
      return ErrFaltaInformacion;
    // A value that its column's declared type or size cannot hold.
    case 3464:
    case 3163:
    case 6:
      return ErrTipoDato;
    default:
      return ErrOtro;
  }
}

namespace {

bool AlgunTexto(const LineaInsert& l, const char* parte) {
  for (const ValorLinea& v : l.valores)
    if (v.clase == ValorLinea::Texto && v.texto.contains(QLatin1String(parte))) return true;
  return false;
}

// The most lines one text may span: a quote that never closes is found within them instead of
// at the end of a large file.
constexpr int kLineasPorTexto = 1000;

// The line the restore refuses whole.
struct LineaRechazada {
  int numero;
  QString motivo;
};

// The last line of the file has no end: the file was cut off there.
struct ArchivoCortado {};

// The file lacks what the writer always puts in it.
struct RespaldoIncompleto {
  QString detalle;
  bool alterado = false;  // it holds more, or holds it elsewhere, than the writer put there
};

// The titled blocks a complete backup carries, in their order, for each way the report's
// conditions can stand.
std::vector<QStringList> Secuencias_De_Bloques() {
  std::vector<QStringList> secuencias;
  const std::vector<EntradaRespaldo> lista = Lista_Respaldo(false);
  for (bool secciones : {true, false})
    for (auto [federal, estatal] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{false, false}}) {
      CondicionesReporte c;
      c.seccionesIyII = secciones;
      c.federal = federal;
      c.estatal = estatal;
      QStringList titulos;
      for (const EntradaRespaldo& e : lista)
        if (!e.titulo.isEmpty() && Aplica(e.condicion, c)) titulos << e.titulo.trimmed();
      secuencias.push_back(titulos);
    }
  return secuencias;
}

QString Comillas(const QString& t) { return QStringLiteral("«%1»").arg(t); }

// What is wrong with a file whose titled blocks are `vistos`; empty when it is whole. `*alterado`
// tells a file whose blocks are all there but repeated or out of order from one that lacks some.
QString Revisa_Bloques(const QStringList& vistos, bool* alterado) {
  *alterado = false;
  const std::vector<QStringList> secuencias = Secuencias_De_Bloques();
  qsizetype mejor = -1;
  const QStringList* esperados = nullptr;
  for (const QStringList& s : secuencias) {
    if (s == vistos) return QString();
    qsizetype k = 0;
    while (k < s.size() && k < vistos.size() && s[k] == vistos[k]) ++k;
    if (k > mejor) {
      mejor = k;
      esperados = &s;
    }
  }
  // Cut off after its last whole block: which blocks would have followed depends on the report,
  // but the list always ends with the same one.
  if (mejor == vistos.size()) {
    if (vistos.isEmpty())
      return QStringLiteral("faltan todos sus bloques, desde %1 hasta %2")
          .arg(Comillas(esperados->first()), Comillas(esperados->last()));
    return QStringLiteral("faltan los bloques que siguen a %1, hasta %2")
        .arg(Comillas(vistos.last()), Comillas(esperados->last()));
  }
  // A block the file carries twice, or one that belongs further on, is there: what is wrong is
  // where it stands, not that something is missing.
  const QString& visto = vistos[mejor];
  if (vistos.count(visto) > esperados->count(visto)) {
    *alterado = true;
    return QStringLiteral("el bloque %1 está repetido").arg(Comillas(visto));
  }
  if (mejor >= esperados->size() || !esperados->contains(visto))
    return QStringLiteral("el bloque %1 no forma parte del respaldo").arg(Comillas(visto));
  const QString& esperado = (*esperados)[mejor];
  if (vistos.indexOf(esperado, mejor + 1) > mejor) {
    *alterado = true;
    return QStringLiteral("sus bloques están fuera de orden: %1 va antes de %2")
        .arg(Comillas(esperado), Comillas(visto));
  }
  return QStringLiteral("falta el bloque %1").arg(Comillas(esperado));
}

struct Esquema {
  QHash<QString, int> tipos;  // column (case-folded) -> declared type
  bool sinClave = true;       // no primary key or unique index tells its rows apart
};

bool EsNumericoTipo(int tipo) {
  return tipo == db::dbByte || tipo == db::dbInteger || tipo == db::dbLong || tipo == db::dbSingle ||
         tipo == db::dbDouble || tipo == db::dbCurrency || tipo == db::dbBoolean;
}

QVariant Numero(const QString& t) {
  // A literal of the file is short and plain ASCII: read where it lies, as the engine's own
  // conversions would read it (a whole number that fits, otherwise the nearest double).
  char buf[64];
  if (t.size() < qsizetype(sizeof buf)) {
    qsizetype n = 0;
    for (QChar c : t) {
      if (c.unicode() >= 0x80) {
        n = -1;
        break;
      }
      buf[n++] = char(c.unicode());
    }
    if (n > 0) {
      const char* inicio = buf[0] == '+' ? buf + 1 : buf;
      const char* fin = buf + n;
      qlonglong entero = 0;
      const auto e = std::from_chars(inicio, fin, entero);
      if (e.ec == std::errc() && e.ptr == fin) return entero;
      double real = 0;
      const auto r = std::from_chars(inicio, fin, real);
      if (r.ec == std::errc() && r.ptr == fin) return real;
    }
  }
  bool ok = false;
  const qlonglong n = t.toLongLong(&ok);
  if (ok) return n;
  return t.toDouble();
}

// A literal as its column stores it. Texts that spell a number go into numeric columns as
// numbers (the writer quotes currency values); anything the column cannot hold is left for the
// data layer to refuse, so the row is counted as a type error.
QVariant ValorEnlazado(const ValorLinea& v, int tipo) {
  switch (v.clase) {
    case ValorLinea::Nulo:
      return QVariant();
    case ValorLinea::Logico:
      return v.logico ? -1 : 0;
    case ValorLinea::Numero:
      return EsNumericoTipo(tipo) ? Numero(v.texto) : QVariant(v.texto);
    case ValorLinea::Texto:
      if (EsNumericoTipo(tipo)) {
        const QString t = v.texto.trimmed();
        if (Es_Numero_Literal(t)) return Numero(t);
        bool logico = false;
        if (tipo == db::dbBoolean && Es_Logico_Literal(t, &logico)) return logico ? -1 : 0;
      }
      return v.texto;
  }
  return QVariant();
}

// A name read from the backup as a message quotes it: a name of any length would run the box off
// the screen, and the first characters tell which it is.
QString Nombre_Citado(const QString& nombre) {
  constexpr int kLargoCitado = 64;
  return nombre.size() <= kLargoCitado ? nombre : nombre.left(kLargoCitado) + QStringLiteral("…");
}

struct Retenida {
  LineaInsert linea;
  int numero;
};

// Lines held back to the end of the file. They wait in a scratch file, so that memory does not
// grow with them: only where each one starts stays in memory.
class Retenidas {
 public:
  void Agrega(const LineaInsert& l, int numero) {
    if (!archivo_.isOpen()) {
      if (!archivo_.open()) throw db::ErrorBD(3000, archivo_.errorString());
      flujo_.setDevice(&archivo_);
    }
    inicios_.push_back(archivo_.pos());
    flujo_ << l.tabla << l.columnas << quint32(l.valores.size());
    for (const ValorLinea& v : l.valores) flujo_ << quint8(v.clase) << v.texto << v.logico;
    flujo_ << qint32(numero);
    if (flujo_.status() != QDataStream::Ok) throw db::ErrorBD(3000, archivo_.errorString());
  }
  size_t size() const { return inicios_.size(); }
  // The i-th line, in the order they were held back.
  Retenida Lee(size_t i) {
    Retenida r;
    archivo_.seek(inicios_[i]);
    quint32 n = 0;
    flujo_ >> r.linea.tabla >> r.linea.columnas >> n;
    r.linea.valores.resize(n);
    for (ValorLinea& v : r.linea.valores) {
      quint8 clase = 0;
      flujo_ >> clase >> v.texto >> v.logico;
      v.clase = ValorLinea::Clase(clase);
    }
    qint32 numero = 0;
    flujo_ >> numero;
    r.numero = numero;
    if (flujo_.status() != QDataStream::Ok) throw db::ErrorBD(3000, archivo_.errorString());
    return r;
  }

 private:
  QTemporaryFile archivo_;
  QDataStream flujo_;
  std::vector<qint64> inicios_;
};

// A 128-bit print of a row, made of two 64-bit hashes with different seeds: two different rows
// share one with a chance far below that of a disk error, so a row is never taken for another.
struct Huella {
  size_t a = 0;
  size_t b = 0;

  static Huella De(const QByteArray& bytes) {
    return {qHashBits(bytes.constData(), size_t(bytes.size()), 0x9E3779B97F4A7C15u),
            qHashBits(bytes.constData(), size_t(bytes.size()), 0xC2B2AE3D27D4EB4Fu)};
  }
  bool operator==(const Huella& o) const { return a == o.a && b == o.b; }
  struct Hash {
    size_t operator()(const Huella& h) const { return h.a; }
  };
};

// Appends a bound value to a row's bytes: its kind, then its content, so that 5, 5.0 and '5'
// stay apart and no value runs into the next.
void Agrega_Valor(QByteArray& bytes, const QVariant& v) {
  const int tipo = v.isNull() ? 0 : v.typeId();
  // The bytes are copied in place: the buffer keeps its room from row to row.
  auto copia = [&](const void* p, qsizetype n) {
    const qsizetype antes = bytes.size();
    bytes.resize(antes + n);
    std::memcpy(bytes.data() + antes, p, size_t(n));
  };
  copia(&tipo, sizeof tipo);
  auto agrega = [&](const void* p, qsizetype n) {
    copia(&n, sizeof n);
    copia(p, n);
  };
  switch (tipo) {
    case 0:
      break;
    case QMetaType::Int:
    case QMetaType::LongLong: {
      const qlonglong n = v.toLongLong();
      agrega(&n, sizeof n);
      break;
    }
    case QMetaType::Double: {
      const double d = v.toDouble();
      agrega(&d, sizeof d);
      break;
    }
    case QMetaType::QString: {
      const QString& t = *static_cast<const QString*>(v.constData());
      agrega(t.constData(), t.size() * qsizetype(sizeof(QChar)));
      break;
    }
    default: {
      const QString t = v.toString();
      agrega(t.constData(), t.size() * qsizetype(sizeof(QChar)));
      break;
    }
  }
}

// A report column and its place in the line (-1 when the line does not name it).
struct ColumnaEnLinea {
  ColumnaReporte columna;
  int indice;
};

}  // namespace

struct RecuperaRespaldo::Impl {
  db::Database base;
  const AvisosRecuperacion& avisos;
  const EncabezadoRespaldo& enc;
  int digito = 0;
  QString claveActual;
  ResultadoRecuperacion r;
  CodigosVigentes vigentes;  // the codes no correction may rewrite

  QSet<QString> tablasPermitidas;
  QHash<QString, EntradaRespaldo> entradas;  // upper-case table -> its entry
  QHash<QString, Esquema> esquemas;
  // What is known of each column list once its first line has been checked, by its signature.
  struct Lista {
    std::vector<int> tipos;               // declared type of each column
    std::vector<ColumnaEnLinea> reporte;  // the columns that name the report
    bool sinClave = false;                // the table has no key to refuse a repeated row
    QByteArray firma;                     // the table and its columns, where a row's bytes start
    std::unique_ptr<db::Statement> sentencia;
    // The prints of the rows of this table and columns stored so far, in a table without a
    // key: a few bytes a row, whatever the row's length, and only this table's rows to look
    // through.
    std::unordered_set<Huella, Huella::Hash>* renglones = nullptr;
  };
  std::unordered_map<QString, Lista> listas;
  // The prints of each table and column list (Lista::firma).
  std::unordered_map<std::string, std::unordered_set<Huella, Huella::Hash>> huellas;
  QString ultimaFirma;
  Lista* ultimaLista = nullptr;
  QString ultimaTabla, ultimaTablaMayusculas;
  QSet<int> criterios;    // the criteria the database knows
  QVariantList valores;   // the values of the row being inserted
  QString claveRespaldo;  // the key the rows must carry
  QString nraRespaldo;    // the NRA they must carry
  int cuentaBloque = 0;
  // The titled block being read: its table, the rows its count line declares and the rows of
  // that table read since.
  struct Bloque {
    QString titulo;
    QString tabla;
    qint64 declarados = -1;
    qint64 leidos = 0;
  };
  std::optional<Bloque> bloque;
  QStringList titulosVistos;
  QStringList faltas;  // what the blocks read so far lack, or hold beyond their count
  bool alterado = false;
  QHash<QString, QString> tablaPorTitulo;
  bool hayGenalrep = false;
  QByteArray bytesRenglon;  // the row being printed, its buffer kept from row to row
  Retenidas transferencias, almacenes, foralrepe;
  struct Anio {
    QVariant sis, gmrp, trrp, anio;
    std::optional<double> cant;  // none for a quantity the backup left unanswered (NULL)
    QString unid;
    int numero;
  };
  std::vector<Anio> anios;

  void Aviso(const QString& t) {
    if (avisos.linea) avisos.linea(t);
  }

  Impl(db::Database b, const AvisosRecuperacion& a, const EncabezadoRespaldo& e)
      : base(b), avisos(a), enc(e) {
    for (bool estatal : {false, true})
      for (const EntradaRespaldo& x : Lista_Respaldo(estatal)) {
        tablasPermitidas.insert(x.tabla.toUpper());
        entradas.insert(x.tabla.toUpper(), x);
        if (!x.titulo.isEmpty()) tablaPorTitulo.insert(x.titulo.trimmed(), x.tabla);
      }
    // The criteria catalogue is read once, not for every criterion line.
    db::Recordset rs =
        base.OpenRecordset(QStringLiteral("SELECT rpcr_id_crit FROM REPERRTAB"), db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) criterios.insert(rs.Fields(0).Value().toInt());
  }

  const Esquema& EsquemaDe(const QString& tabla, int numero) {
    const QString k = tabla.toUpper();
    auto it = esquemas.find(k);
    if (it != esquemas.end()) return *it;
    // Two reads of the engine's own lists: the columns with their declared types, and whether
    // a key (a unique index, or the rowid's own primary key) tells the rows apart.
    Esquema e;
    bool existe = false;
    try {
      db::Recordset columnas =
          base.OpenRecordset(QStringLiteral("SELECT * FROM ") + db::Cita(tabla) + QStringLiteral(" WHERE 0"),
                             db::dbOpenSnapshot);
      const db::Fields campos = columnas.Fields();
      for (int i = 0; i < campos.Count(); ++i)
        e.tipos.insert(campos[i].Name().toCaseFolded(), campos[i].Type());
      existe = campos.Count() > 0;
    } catch (const db::ErrorBD& e) {
      // A file held or failing says nothing of the table.
      if (e.DelArchivo()) throw;
      existe = false;
    }
    if (!existe)
      throw LineaRechazada{
          numero, QStringLiteral("la tabla %1 no existe en la base de datos").arg(Nombre_Citado(tabla))};
    db::Recordset clave = base.OpenRecordset(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM pragma_index_list(?1) WHERE \"unique\" <> 0) OR "
                       "EXISTS (SELECT 1 FROM pragma_table_info(?1) WHERE pk > 0)"),
        {tabla}, db::dbOpenSnapshot);
    e.sinClave = clave.Fields(0).Value().toInt() == 0;
    return *esquemas.insert(k, e);
  }

  void AgregaColumna(LineaInsert& l, int posicion, const char* columna, const QString& valor) {
    l.encabezado.clear();
    l.columnas.insert(posicion, QString::fromLatin1(columna));
    l.valores.insert(l.valores.begin() + posicion, ValorLinea::DeTexto(valor));
  }

  static QString Firma_Lista(const LineaInsert& l) {
    return l.tabla.toUpper() + u'(' + l.columnas.join(u',') + u')';
  }

  // The column list of a line, checked on its first line: each column exists once in the table.
  Lista& ListaDe(const LineaInsert& l, int numero) {
    // A line as it was read is known by its text up to the values, which saves joining its
    // columns for every row; one whose columns changed, by its columns.
    const QString firma = l.encabezado.isEmpty() ? Firma_Lista(l) : l.encabezado;
    // The lines of a block come one after another: the list of the line before is tried first.
    if (ultimaLista && firma == ultimaFirma) return *ultimaLista;
    auto it = listas.find(firma);
    if (it != listas.end()) {
      ultimaFirma = firma;
      ultimaLista = &it->second;
      return it->second;
    }
    const Esquema& e = EsquemaDe(l.tabla, numero);
    Lista lista;
    QSet<QString> vistas;
    for (const QString& c : l.columnas) {
      const QString k = c.toCaseFolded();
      if (!e.tipos.contains(k))
        throw LineaRechazada{numero, QStringLiteral("la columna %1 no existe en la tabla %2")
                                         .arg(Nombre_Citado(c), Nombre_Citado(l.tabla))};
      if (vistas.contains(k))
        throw LineaRechazada{numero, QStringLiteral("la columna %1 aparece dos veces").arg(Nombre_Citado(c))};
      vistas.insert(k);
      lista.tipos.push_back(e.tipos.value(k));
    }
    lista.sinClave = e.sinClave;
    lista.firma = Firma_Lista(l).toUtf8();
    lista.renglones = &huellas[lista.firma.toStdString()];
    for (const ColumnaReporte& c : Columnas_De_Reporte(entradas[l.tabla.toUpper()], l.columnas))
      lista.reporte.push_back({c, l.Columna(c.nombre)});
    ultimaFirma = firma;
    ultimaLista = &listas.emplace(firma, std::move(lista)).first->second;
    return *ultimaLista;
  }

  // The checks that make a parsed line safe to insert: a table of the backup list, columns the
  // schema has, and every column that names a report (system key, NRA, report year) naming the
  // one of the header: a row of another report would be stored under this one, or would move
  // the report to another establishment.
  void Valida(const LineaInsert& l, const QString& tablaMayusculas, int numero) {
    if (!tablasPermitidas.contains(tablaMayusculas))
      throw LineaRechazada{
          numero, QStringLiteral("la tabla %1 no forma parte del respaldo").arg(Nombre_Citado(l.tabla))};
    for (const ColumnaEnLinea& c : ListaDe(l, numero).reporte) {
      const ValorLinea* v = c.indice >= 0 ? &l.valores[size_t(c.indice)] : nullptr;
      const QString& nombre = c.columna.nombre;
      if (!v || v->clase == ValorLinea::Nulo) {
        if (c.columna.obligatoria)
          throw LineaRechazada{
              numero,
              QStringLiteral("el renglón no pertenece al reporte del encabezado (falta %1)").arg(nombre)};
        continue;
      }
      if (c.columna.clase == ColumnaReporte::Anio) {
        if (core::Val_Guardado(v->texto) != enc.anio)
          throw LineaRechazada{numero,
                               QStringLiteral("el renglón es de otro año de reporte (%1)").arg(nombre)};
      } else if (QStringView(v->texto).trimmed().compare(
                     c.columna.clase == ColumnaReporte::Nra ? nraRespaldo : claveRespaldo,
                     Qt::CaseInsensitive) != 0) {
        throw LineaRechazada{
            numero, QStringLiteral("el renglón no pertenece al reporte del encabezado (%1)").arg(nombre)};
      }
    }
  }

  // Inserts one row through the statement of its column list, prepared once; a row the
  // database refuses is counted, logged and left out.
  int Inserta(const LineaInsert& l, int numero) {
    Lista& lista = ListaDe(l, numero);
    if (!lista.sentencia) {
      QString sql = QStringLiteral("INSERT INTO ") + l.tabla + u'(' + l.columnas.join(u',') +
                    QStringLiteral(") VALUES(");
      for (int i = 0; i < l.columnas.size(); ++i) sql += i ? QStringLiteral(",?") : QStringLiteral("?");
      sql += u')';
      lista.sentencia = std::make_unique<db::Statement>(base.Prepare(sql, db::dbFailOnError));
    }
    valores.clear();
    for (size_t i = 0; i < lista.tipos.size(); ++i) valores << ValorEnlazado(l.valores[i], lista.tipos[i]);
    // A table without a key would take a repeated row twice: the row is stored once, as the
    // same row of a keyed table would be.
    if (lista.sinClave && !Primera_Vez(lista)) return 0;
    try {
      return lista.sentencia->Execute(valores);
    } catch (const db::ErrorBD& err) {
      // The file itself failing is no fault of the row: the whole restore ends.
      if (err.DelArchivo()) throw;
      Rechazo(err.Number(), err.Description(), numero);
      return 0;
    }
  }

  // False when the same row (table, columns and the values as bound) was stored before.
  bool Primera_Vez(Lista& lista) {
    // The buffer keeps its room from row to row.
    bytesRenglon.resize(0);
    bytesRenglon.append(lista.firma);
    for (const QVariant& v : valores) Agrega_Valor(bytesRenglon, v);
    return lista.renglones->insert(Huella::De(bytesRenglon)).second;
  }

  void Rechazo(int numeroError, const QString& descripcion, int linea) {
    r.errores[size_t(Clase_De_Error(numeroError))]++;
    r.totalErrores++;
    const QString texto = QStringLiteral("Línea %1: %2").arg(linea).arg(descripcion);
    sys::Escribe_Bitacora(QStringLiteral("Recupera Archivo ZQV\r\n") + texto);
    Aviso(texto);
  }

  bool ExisteCriterio(const LineaInsert& l) {
    const int k = l.Columna(QStringLiteral("crte_id_crit"));
    if (k < 0) return true;
    const double n = core::Val_Guardado(l.valores[size_t(k)].texto);
    return n == std::floor(n) && criterios.contains(int(n));
  }

  // The pipeline of one insert line; returns the rows it added.
  int Pipeline(LineaInsert& l, int numero) {
    // The lines of a block name one table: its name in capitals is made once for them.
    if (l.tabla != ultimaTabla) {
      ultimaTabla = l.tabla;
      ultimaTablaMayusculas = l.tabla.toUpper();
    }
    const QString& t = ultimaTablaMayusculas;
    if (!tablasPermitidas.contains(t))
      throw LineaRechazada{
          numero, QStringLiteral("la tabla %1 no forma parte del respaldo").arg(Nombre_Citado(l.tabla))};
    if (enc.marcaVersion == 1) {
      static const QSet<QString> antiguas{QStringLiteral("ESTABLE"),  QStringLiteral("DIRECCION"),
                                          QStringLiteral("CTTRACED"), QStringLiteral("DIAGRAMA"),
                                          QStringLiteral("DESCPRO"),  QStringLiteral("LINKS"),
                                          QStringLiteral("NODOS"),    QStringLiteral("TRANSFEREN")};
      if (!antiguas.contains(t)) return 0;
      for (ValorLinea& v : l.valores)
        if (v.clase == ValorLinea::Texto && !enc.claveSistema.isEmpty() && v.texto == enc.claveSistema)
          v.texto = claveRespaldo;
    }
    if (enc.anio >= 2006) {
      if (t == u"ESTABLE" && l.Columna(QStringLiteral("esta_anio")) < 0) {
        const int nra = l.Columna(QStringLiteral("esta_nra"));
        AgregaColumna(l, nra >= 0 ? nra + 1 : 0, "esta_anio", QString::number(enc.anio));
      } else if ((t == u"DIRECCION" || t == u"TELEFONO" || t == u"CORREO_ELECTRONICO") &&
                 l.Columna(QStringLiteral("ctcd_anio")) < 0) {
        AgregaColumna(l, int(l.columnas.size()), "ctcd_anio", QString::number(enc.anio));
      }
    }
    Corrige_Linea(l, digito, vigentes);
    Convierte_Claves_Manejo(l);
    Valida(l, t, numero);

    if (t == u"CORREO_ELECTRONICO" && !AlgunTexto(l, "@")) return 0;
    if (t == u"TRANSFEREN") {
      transferencias.Agrega(l, numero);
      return 0;
    }
    if (t == u"ALMAPROD" || t == u"FORALMIN") {
      if (Lleva_Codigo_Almacen_Antiguo(l, vigentes)) {
        almacenes.Agrega(l, numero);
        return 0;
      }
    }
    if (t == u"ANIOGEN") {
      auto val = [&](const char* c) {
        const int k = l.Columna(QString::fromLatin1(c));
        return k < 0 ? QVariant() : ValorEnlazado(l.valores[size_t(k)], db::dbDouble);
      };
      const int ku = l.Columna(QStringLiteral("agen_unid"));
      const QVariant cant = val("agen_cant");
      anios.push_back({QVariant(claveRespaldo), val("agen_clve_gmrp"), val("agen_clve_trrp"),
                       val("agen_anio"),
                       cant.isNull() ? std::nullopt : std::optional<double>(cant.toDouble()),
                       ku < 0 ? QString() : l.valores[size_t(ku)].texto.trimmed(), numero});
      return 0;
    }
    if (Es_Tabla_Sustancias(t))
      for (const char* s : {"25085-34-1", "10102-43-9", "002-91-9"})
        if (!vigentes.Ofrece(t, QString::fromLatin1(s)))
          for (const ValorLinea& v : l.valores)
            if (v.EsTexto(s)) return 0;
    if (t == u"FORALREPE" && !hayGenalrep) {
      foralrepe.Agrega(l, numero);
      return 0;
    }
    if (t == u"GENALREP") hayGenalrep = true;
    if (t == u"CRITREPORT" && !ExisteCriterio(l)) return 0;
    if (t == u"CONTROLWSERV" && !claveActual.isEmpty()) return 0;
    return Inserta(l, numero);
  }

  void Pendiente(const QString& sentencia, int numero) {
    LineaInsert l;
    QString motivo;
    if (!Analiza_Linea_Insert(sentencia, &l, &motivo)) throw LineaRechazada{numero, motivo};
    Leida(l.tabla);
    cuentaBloque += Pipeline(l, numero);
  }

  // A row of `tabla` read from the file, whatever becomes of it.
  void Leida(const QString& tabla) {
    if (bloque && tabla.compare(bloque->tabla, Qt::CaseInsensitive) == 0) ++bloque->leidos;
  }

  // "$N Registros para <title>" opens a block that must hold N rows of its table.
  void AbreBloque(const QString& linea) {
    CierraBloque();
    static const QString kPara = QStringLiteral(" Registros para ");
    const qsizetype k = linea.indexOf(kPara);
    Bloque b;
    b.titulo = (k < 0 ? linea.mid(1) : linea.mid(k + kPara.size())).trimmed();
    bool ok = false;
    const qint64 n = k < 0 ? -1 : linea.mid(1, k - 1).toLongLong(&ok);
    if (ok && n >= 0) b.declarados = n;
    b.tabla = tablaPorTitulo.value(b.titulo);
    titulosVistos << b.titulo;
    bloque = b;
  }

  void CierraBloque() {
    if (bloque && bloque->declarados >= 0 && !bloque->tabla.isEmpty()) {
      if (bloque->leidos < bloque->declarados)
        faltas << QStringLiteral("el bloque %1 trae %2 de los %3 registros que indica")
                      .arg(Comillas(bloque->titulo))
                      .arg(bloque->leidos)
                      .arg(bloque->declarados);
      else if (bloque->leidos > bloque->declarados) {
        alterado = true;
        faltas << QStringLiteral("el bloque %1 trae más registros (%2) de los que indica (%3)")
                      .arg(Comillas(bloque->titulo))
                      .arg(bloque->leidos)
                      .arg(bloque->declarados);
      }
    }
    bloque.reset();
  }

  // Refuses a file that lacks part of what the writer puts in every backup. Files of older
  // versions, which wrote other blocks, are checked only for their ending and their counts.
  void RevisaCompleto(int cortadaEn) {
    CierraBloque();
    QStringList detalle;
    if (cortadaEn > 0)
      detalle << QStringLiteral("su última línea (%1) está cortada: no termina en CR LF").arg(cortadaEn);
    detalle << faltas;
    if (enc.marcaVersion == 0) {
      bool desordenado = false;
      const QString bloques = Revisa_Bloques(titulosVistos, &desordenado);
      if (!bloques.isEmpty()) detalle << bloques;
      alterado = alterado || desordenado;
    } else if (titulosVistos.isEmpty()) {
      detalle << QStringLiteral("no trae ningún bloque de datos");
    }
    if (!detalle.isEmpty()) throw RespaldoIncompleto{detalle.join(QStringLiteral("; ")), alterado};
  }

  void Separador(const QString& linea) {
    Aviso(linea);
    if (cuentaBloque != 0)
      Aviso(QStringLiteral("Se recuperaron %1 registros del respaldo").arg(cuentaBloque));
    r.renglones += cuentaBloque;
    cuentaBloque = 0;
  }

  void Final() {
    r.renglones += cuentaBloque;
    cuentaBloque = 0;
    int agregados = 0;
    for (size_t i = transferencias.size(); i-- > 0;) {
      const Retenida t = transferencias.Lee(i);
      agregados += Inserta(t.linea, t.numero);
    }
    for (size_t i = 0; i < almacenes.size(); ++i) {
      Retenida a = almacenes.Lee(i);
      Corrige_Codigos_Almacen(a.linea, vigentes);
      agregados += Inserta(a.linea, a.numero);
    }
    // Generation years: tons into kilograms, identical rows once, year 0 dropped, and the
    // quantities of one waste, transfer, year and unit summed into one row.
    struct Suma {
      Anio a;
    };
    QSet<QString> iguales;
    std::vector<Suma> sumas;
    QHash<QString, size_t> porClave;
    for (Anio a : anios) {
      // A unit without a conversion to kilograms keeps its quantity: a zero would lose it.
      if (a.unid == u"3") {
        if (a.cant) a.cant = core::Convierte_Unidades(*a.cant, a.unid, QStringLiteral("2"));
        a.unid = QStringLiteral("2");
      }
      const QString clave = core::Clave_Celdas(
          {a.sis.toString(), a.gmrp.toString(), a.trrp.toString(), a.anio.toString(), a.unid});
      const QString igual =
          core::Clave_Celdas({clave, a.cant ? QString::number(*a.cant, 'g', 17) : QStringLiteral("NULL")});
      if (iguales.contains(igual) || a.anio.toDouble() == 0) continue;
      iguales.insert(igual);
      auto p = porClave.find(clave);
      if (p == porClave.end()) {
        porClave.insert(clave, sumas.size());
        sumas.push_back({a});
      } else if (a.cant) {
        // As a sum in SQL: an unanswered quantity adds nothing, and only a total of unanswered
        // quantities alone stays unanswered.
        std::optional<double>& total = sumas[*p].a.cant;
        total = total.value_or(0) + *a.cant;
      }
    }
    for (const Suma& s : sumas) {
      LineaInsert l;
      l.tabla = QStringLiteral("ANIOGEN");
      l.columnas = QStringList{QStringLiteral("agen_clve_sis"),  QStringLiteral("agen_clve_gmrp"),
                               QStringLiteral("agen_clve_trrp"), QStringLiteral("agen_anio"),
                               QStringLiteral("agen_cant"),      QStringLiteral("agen_unid")};
      auto num = [](const QVariant& v) {
        return v.isNull()
                   ? ValorLinea()
                   : ValorLinea{ValorLinea::Numero, core::Formatea_Numero(v.toString(), -1, -1), false};
      };
      l.valores = {ValorLinea::DeTexto(s.a.sis.toString()),
                   num(s.a.gmrp),
                   num(s.a.trrp),
                   num(s.a.anio),
                   s.a.cant ? ValorLinea{ValorLinea::Numero, QString::number(*s.a.cant, 'g', 15), false}
                            : ValorLinea(),
                   ValorLinea::DeTexto(s.a.unid)};
      // A second year of the same waste and transfer under another unit is refused by the
      // table's key: it is counted and left out like any other refused row.
      agregados += Inserta(l, s.a.numero);
    }
    if (hayGenalrep)
      for (size_t i = 0; i < foralrepe.size(); ++i) {
        const Retenida f = foralrepe.Lee(i);
        agregados += Inserta(f.linea, f.numero);
      }
    r.renglones += agregados;
  }
};

RecuperaRespaldo::RecuperaRespaldo(db::Database base, AvisosRecuperacion avisos)
    : base_(std::move(base)), avisos_(std::move(avisos)) {}

ResultadoRecuperacion RecuperaRespaldo::Recupera_Respaldo_Texto(const QString& ruta,
                                                                const EncabezadoRespaldo& enc,
                                                                int digitoClasificacion,
                                                                const QString& claveActual) {
  Impl x(base_, avisos_, enc);
  x.digito = digitoClasificacion;
  x.claveActual = claveActual;
  x.vigentes = CodigosVigentes(x.base);
  x.claveRespaldo = Clave_Del_Respaldo(enc);

  x.r.claveSistema = x.claveRespaldo;
  x.nraRespaldo = enc.nra.trimmed();
  LectorRespaldo lector;
  QString error;
  if (!lector.Abre(ruta, &error)) {
    x.r.mensaje = QStringLiteral("No se pudo leer el archivo de respaldo: %1").arg(error);
    return x.r;
  }

  QString problema = Revisa_Archivo_Respaldo(ruta);
  if (problema.isEmpty()) problema = Revisa_Encabezado(enc);
  if (!problema.isEmpty()) {
    x.r.mensaje = Mensaje_Respaldo_Rechazado(problema);
    return x.r;
  }

  if (Reporte_Guardado(x.base, enc)) {
    x.r.yaGuardado = true;
    x.r.mensaje = QStringLiteral(
                      "El reporte del respaldo (NRA %1, año %2) ya está en la base de datos. "
                      "No se modificó la base de datos.")
                      .arg(enc.nra.trimmed())
                      .arg(enc.anio);
    return x.r;
  }

  db::Transaccion transaccion(x.base);
  try {
    bool enBloque = false;
    QString pendiente;
    int lineaPendiente = 0;
    int paso = 0;
    QString linea;
    LineaInsert plantilla;  // the table and columns of the last insert line
    // False at the end of the file; a line that is not text of the code page stops the restore.
    auto siguiente = [&](QString* l) {
      switch (lector.Siguiente(l)) {
        case LectorRespaldo::Linea:
          if (lector.Cortada()) throw ArchivoCortado{};
          return true;
        case LectorRespaldo::Invalida:
          throw LineaRechazada{lector.Numero(), lector.Motivo()};
        case LectorRespaldo::Fin:
          break;
      }
      if (!lector.Error().isEmpty())
        throw LineaRechazada{lector.Numero() + 1,
                             QStringLiteral("no se pudo leer el archivo: %1").arg(lector.Error())};
      return false;
    };
    // A statement gathered over several lines may not grow without end either.
    auto junta = [&](QString& sentencia, const QString& mas, int inicio) {
      if (sentencia.size() + mas.size() > LectorRespaldo::kLargoMaximo)
        throw LineaRechazada{
            inicio,
            QStringLiteral("la instrucción pasa de %1 MB").arg(LectorRespaldo::kLargoMaximo / (1024 * 1024))};
      sentencia += QStringLiteral("\r\n") + mas;
    };
    int cortadaEn = 0;
    try {
      while (siguiente(&linea)) {
        const int numero = lector.Numero();
        if (++paso == 500) {
          paso = 0;
          if (avisos_.eventos) avisos_.eventos();
        }
        // The justification rows are written as a block of their own but read as plain inserts.
        // Only the start of a line is a statement: a text that holds the same words is the user's.
        if (linea.startsWith(QLatin1String("%Insert Into RAZEMITRA"))) linea.remove(0, 1);
        const QChar clase = linea.isEmpty() ? QChar() : linea.at(0);
        if (enBloque) {
          if (clase == u'\'' && linea.mid(1, 4).trimmed() == u"----")
            enBloque = false;
          else if (clase == u'%')
            enBloque = false;
          else if (clase == u'I' && linea.left(6) == u"Insert")
            enBloque = false;
          else if (clase != u'$') {
            junta(pendiente, linea, lineaPendiente);
            continue;
          } else {
            continue;
          }
          x.Pendiente(pendiente, lineaPendiente);
          pendiente.clear();
        }
        if (clase == u'\'') {
          x.Separador(linea);
        } else if (clase == u'$') {
          x.AbreBloque(linea);
          x.Aviso(QStringLiteral("Insertando ") + linea.mid(1).trimmed());
          x.r.renglones += x.cuentaBloque;
          x.cuentaBloque = 0;
        } else if (clase == u'I') {
          LineaInsert l;
          QString motivo;
          bool abierta = false;
          QString mas;
          // A text with a line break goes on over the next lines until its quote closes.
          while (!Analiza_Linea_Insert(linea, &l, &motivo, &abierta, &plantilla)) {
            if (!abierta || lector.Numero() - numero >= kLineasPorTexto || !siguiente(&mas))
              throw LineaRechazada{numero, motivo};
            junta(linea, mas, numero);
          }
          plantilla.tabla = l.tabla;
          plantilla.columnas = l.columnas;
          plantilla.encabezado = l.encabezado;
          x.Leida(l.tabla);
          x.cuentaBloque += x.Pipeline(l, numero);
        } else if (clase == u'%') {
          enBloque = true;
          pendiente = linea.mid(1).trimmed();
          lineaPendiente = numero;
        } else if (clase == u'#' || linea.trimmed().isEmpty()) {
          // Header lines were read before; blank lines carry nothing.
        } else {
          throw LineaRechazada{numero, QStringLiteral("no es una línea de respaldo")};
        }
      }
      if (enBloque && !pendiente.isEmpty()) x.Pendiente(pendiente, lineaPendiente);
    } catch (const ArchivoCortado&) {
      // What the cut line began is not replayed; the file is refused below.
      cortadaEn = lector.Numero();
    }
    x.RevisaCompleto(cortadaEn);
    if (x.cuentaBloque != 0)
      x.Aviso(QStringLiteral("Se recuperaron %1 registros del respaldo").arg(x.cuentaBloque));
    x.Final();

    // An establishment row restored without its report header does not stay.
    db::Recordset rs = x.base.OpenRecordset(
        QStringLiteral("SELECT ctcd_nra FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ?"),
        {enc.nra.trimmed(), QString::number(enc.anio)}, db::dbOpenSnapshot);
    const bool hayCabecera = !rs.Eof();
    rs.Close();
    if (!hayCabecera)
      x.base.Execute(QStringLiteral("DELETE FROM ESTABLE WHERE esta_nra = ? AND esta_anio = ?"),
                     {enc.nra.trimmed(), QString::number(enc.anio)}, db::dbFailOnError);
    transaccion.Commit();
  } catch (const RespaldoIncompleto& incompleto) {
    x.r.mensaje = QStringLiteral("El respaldo no se recuperó porque %1: %2. No se modificó la base de datos.")
                      .arg(incompleto.alterado ? QStringLiteral("no está como el programa lo escribió")
                                               : QStringLiteral("está incompleto"),
                           incompleto.detalle);
    x.r.renglones = 0;
    sys::Escribe_Bitacora(QStringLiteral("Recupera Archivo ZQV\r\n") + x.r.mensaje);
    return x.r;
  } catch (const LineaRechazada& rechazo) {
    // The transaction rolls back as it goes out of scope: nothing of the file stays.
    x.r.lineaRechazo = rechazo.numero;
    x.r.mensaje = Mensaje_Linea_Invalida(rechazo.numero, rechazo.motivo);
    x.r.renglones = 0;
    sys::Escribe_Bitacora(QStringLiteral("Recupera Archivo ZQV\r\n") + x.r.mensaje);
    return x.r;
  }
  x.r.completo = true;

  const auto& e = x.r.errores;
  const char* const titulos[] = {
      "Errores por referencia: ",           "Errores por duplicidad: ",   "Errores por sintaxis: ",
      "Errores por falta de información: ", "Errores por tipo de dato: ", "Otros errores: "};
  auto bitacora = [](const QString& t) {
    sys::Escribe_Bitacora(QStringLiteral("\r\n") + t + QStringLiteral("\r\n"));
  };
  bitacora(QStringLiteral("Resumen de la recuperación de Archivo ZQV: "));
  for (int i = 0; i < 6; ++i) bitacora(QString::fromUtf8(titulos[i]) + QString::number(e[size_t(i)]));
  bitacora(QStringLiteral("Fin de la recuperación de Archivo ZQV: "));
  return x.r;
}

CopiaRespaldo Copia_Respaldo(const QString& origen, const QString& destino) {
  CopiaRespaldo r;
  bool alLeer = false;
  const int error = sys::Copia_Archivo(origen, destino, &alLeer);
  if (error == 0) {
    r.hecha = true;
    return r;
  }
  const QString motivo = QString::fromLocal8Bit(std::strerror(error));
  if (alLeer) {
    r.error =
        QStringLiteral("No se pudo leer el archivo %1: %2").arg(QDir::toNativeSeparators(origen), motivo);
    return r;
  }
  r.falla = db::FallaDe(sys::Motivo_De_Error(error));
  // The details the window shows say a full disk in the program's words.
  r.error = QStringLiteral("No se pudo escribir el archivo %1: %2")
                .arg(QDir::toNativeSeparators(destino), sys::Texto_Motivo(sys::Motivo_De_Error(error), motivo));
  return r;
}

QString Clave_Del_Respaldo(const EncabezadoRespaldo& enc) {
  QString clave = enc.claveSistema;
  if (enc.marcaVersion == 1 && clave.size() >= 8) {
    const QString parte = clave.mid(clave.size() - 4, clave.size() - 8);
    if (!parte.isEmpty()) clave.replace(parte, QStringLiteral("00"));
  }
  return clave;
}

namespace {

// The system keys of the stored reports the backup's report would meet: its own key, and any
// other report of the same establishment and year.
QStringList Claves_Guardadas(db::Database& base, const EncabezadoRespaldo& enc) {
  const QString clave = Clave_Del_Respaldo(enc);
  QStringList claves{clave};
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT ctcd_clve_sis FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ?"),
      {enc.nra.trimmed(), QString::number(enc.anio)}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString otra = rs.Fields(0).Value().toString();
    if (!otra.isEmpty() && !claves.contains(otra, Qt::CaseInsensitive)) claves << otra;
  }
  return claves;
}

}  // namespace

bool Reporte_Con_Encabezado(db::Database& base, const QString& nra, int anio) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT 1 FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ? LIMIT 1"),
      {nra.trimmed(), QString::number(anio)}, db::dbOpenSnapshot);
  const bool hay = !rs.Eof();
  rs.Close();
  return hay;
}

bool Reporte_Guardado(db::Database& base, const EncabezadoRespaldo& enc) {
  if (Claves_Guardadas(base, enc).size() > 1) return true;
  const QString clave = Clave_Del_Respaldo(enc);
  const QString nra = enc.nra.trimmed();
  const QString anio = QString::number(enc.anio);
  db::TableDefs tablas(base);
  QSet<QString> vistas;
  for (bool estatal : {false, true})
    for (const EntradaRespaldo& e : Lista_Respaldo(estatal)) {
      if (vistas.contains(e.tabla) || !tablas.Contains(e.tabla)) continue;
      vistas.insert(e.tabla);
      const QString sql =
          e.PorNra() ? QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 = ? LIMIT 1")
                           .arg(e.tabla, e.campoClave, e.campoAnio)
                     : QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(e.tabla, e.campoClave);
      db::Recordset rs = base.OpenRecordset(sql, e.PorNra() ? QVariantList{nra, anio} : QVariantList{clave},
                                            db::dbOpenSnapshot);
      if (!rs.Eof()) return true;
    }
  return false;
}

ResultadoRecuperacion Restaura_Respaldo_Texto(db::Database base, const QString& ruta,
                                              const EncabezadoRespaldo& enc, const QString& claveActual,
                                              const AvisosRecuperacion& avisos, SiYaGuardado siYaGuardado) {
  auto& g = core::G();
  const QString actividad = g.gsActividad;
  ResultadoRecuperacion r;
  QString paso = QStringLiteral("falló la lectura del respaldo");
  auto eventos = [&] {
    if (avisos.eventos) avisos.eventos();
  };
  try {
    // The replay's own transaction is a level inside this one: what it keeps stays undone until
    // the last clean-up has run.
    db::Transaccion transaccion(base);
    QStringList imagenes;
    if (siYaGuardado == SiYaGuardado::Reemplaza) {
      paso = QStringLiteral("falló la eliminación del reporte guardado");
      for (const QString& clave : Claves_Guardadas(base, enc))
        imagenes << core::Elimina_Renglones_Reporte(base, enc.nra.trimmed(), clave, enc.anio);
      paso = QStringLiteral("falló la lectura del respaldo");
    }
    RecuperaRespaldo replay(base, avisos);
    r = replay.Recupera_Respaldo_Texto(ruta, enc, 0, claveActual);
    if (!r.completo) return r;
    eventos();
    paso = QStringLiteral("falló la depuración de los datos recuperados");
    Depura_Datos_Recuperados(base, r.claveSistema, enc.nra, enc.anio);
    eventos();
    paso = QStringLiteral("falló la conversión de unidades del reporte recuperado");
    Normaliza_Unidades_Reporte(base, r.claveSistema);
    eventos();
    paso = QStringLiteral("falló la actualización de la actividad del establecimiento");
    Actualiza_Actividad_Restaurada(base, enc.nra);
    eventos();
    paso = QStringLiteral("no se pudo guardar la recuperación");
    transaccion.Commit();
    // The pictures of the replaced diagrams go once nothing can bring their rows back, unless
    // the restored report names them again.
    core::Elimina_Imagenes_Sin_Uso(base, imagenes);
    return r;
  } catch (const db::ErrorBD& e) {
    r.mensaje = e.Description();
    r.falla = e.Falla();
  } catch (const std::exception& e) {
    r.mensaje = QString::fromLocal8Bit(e.what());
  }
  while (r.mensaje.endsWith(u'.')) r.mensaje.chop(1);
  r.mensaje = QStringLiteral("%1 (%2)").arg(paso, r.mensaje);
  g.gsActividad = actividad;
  r.completo = false;
  r.renglones = 0;
  r.mensaje =
      QStringLiteral("El respaldo no se recuperó: %1. No se modificó la base de datos.").arg(r.mensaje);
  sys::Escribe_Bitacora(QStringLiteral("Recupera Archivo ZQV\r\n") + r.mensaje);
  return r;
}

}  // namespace zqv::backup
