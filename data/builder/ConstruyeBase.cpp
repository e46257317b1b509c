/*
 * Builds a new database from a folder of text files, inside one transaction and under a temporary
 * file name. Construye_Base runs the steps in a fixed order: SQL files create the tables, type
 * rules are put on them, tab-separated files fill them and the relations are added last. Bad input
 * raises FalloConstruccion and the database layer raises ErrorBD. The loaders turn the errors of
 * their own statements into the first kind, to add the place, and Construye_Base reduces both to a
 * message and a false result.
 */
#include "data/builder/ConstruyeBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "platform/db/Citas.h"
#include "platform/db/Database.h"
#include "platform/db/Esquema.h"

namespace zqv::datos {

namespace {

using zqv::db::ErrorBD;

// A failure of the build, naming the file and line it comes from.
struct FalloConstruccion {
  QString mensaje;
};

[[noreturn]] void Falla(const QString& archivo, int linea, const QString& motivo) {
  throw FalloConstruccion{linea > 0 ? QStringLiteral("%1, línea %2: %3").arg(archivo).arg(linea).arg(motivo)
                                    : QStringLiteral("%1: %2").arg(archivo, motivo)};
}

// The path opens the file; the shorter name serves only for the error message.
QString LeeUtf8(const QString& ruta, const QString& nombre) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly))
    Falla(nombre, 0, QStringLiteral("no se pudo leer: %1").arg(f.errorString()));
  return QString::fromUtf8(f.readAll());
}

// Empty lines are kept, so index i is always line i + 1 of the file, on which the error messages
// rely. A final newline yields one last empty entry, and the callers skip or tolerate it.
QStringList Lineas(const QString& texto) {
  QStringList r = texto.split(QLatin1Char('\n'));
  for (auto& l : r)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  return r;
}

// The line without its "--" comment; a "--" inside quotes is text.
QString SinComentario(const QString& linea) {
  // Null outside quotes, otherwise the character that opened them, so an apostrophe within double
  // quotes closes nothing. A doubled quote closes and reopens at once, which leaves the state
  // right. The state does not pass to the next line.
  QChar cita;
  for (int i = 0; i < linea.size(); ++i) {
    const QChar c = linea[i];
    if (!cita.isNull()) {
      if (c == cita) cita = QChar();
    } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      cita = c;
    } else if (c == QLatin1Char('-') && i + 1 < linea.size() && linea[i + 1] == QLatin1Char('-')) {
      return linea.left(i);
    }
  }
  return linea;
}

// Runs the files in name order, so a file that depends on another must sort after it. Lines are
// gathered until one ends in a semicolon, then executed as one text.
void CargaEsquema(zqv::db::Database& db, const QString& dirDatos) {
  QDir dir(dirDatos + QStringLiteral("/esquema"));
  const QStringList archivos = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
  for (const QString& archivo : archivos) {
    const QString nombre = QStringLiteral("esquema/") + archivo;
    const QStringList lineas = Lineas(LeeUtf8(dir.filePath(archivo), nombre));
    QString sentencia;
    int inicio = 0;
    for (int i = 0; i < lineas.size(); ++i) {
      const QString linea = SinComentario(lineas[i]);
      if (sentencia.trimmed().isEmpty()) {
        sentencia.clear();
        inicio = i + 1;
      }
      sentencia += linea + QLatin1Char('\n');
      // Tested on the line without its comment, so a note after the semicolon does no harm. A
      // semicolon in the middle of a line does not end the gathering.
      if (!linea.trimmed().endsWith(QLatin1Char(';'))) continue;
      try {
        db.Execute(sentencia, zqv::db::dbFailOnError);
      } catch (const ErrorBD& e) {
        Falla(nombre, inicio, e.Description());
      }
      sentencia.clear();
    }
    // Text left at the end of the file would otherwise be dropped without notice.
    if (!sentencia.trimmed().isEmpty())
      Falla(nombre, inicio, QStringLiteral("la instrucción no termina en \";\""));
  }
}

// Every table refuses from here on what its declared types cannot hold, the catalogues below
// included.
void AplicaReglas(zqv::db::Database& db) {
  auto tablas = db.TableDefs();
  for (int i = 0, n = tablas.Count(); i < n; ++i) {
    const QString nombre = tablas[i].Name();
    // MSys is the prefix Access gives its system tables; these get no rules.
    if (nombre.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive)) continue;
    try {
      zqv::db::AplicaReglasDeTipo(db, nombre);
    } catch (const ErrorBD& e) {
      Falla(QStringLiteral("esquema"), 0, QStringLiteral("%1: %2").arg(nombre, e.Description()));
    }
  }
}

// One field of a catalogue line: \N is Null, and \t, \n and \\ stand for tab, newline and backslash.
QVariant Campo(const QString& texto, bool* valido) {
  // Null is recognised only when it is the whole field; inside longer text \N is refused as an
  // unknown escape. The flag is set on failure and never on success, so the caller must pass it in
  // as true.
  if (texto == QLatin1String("\\N")) return QVariant();
  QString r;
  r.reserve(texto.size());
  for (int i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c != QLatin1Char('\\')) {
      r += c;
      continue;
    }
    // A backslash at the very end has no partner; s is then a null character, matches no escape
    // and makes the field invalid.
    const QChar s = i + 1 < texto.size() ? texto[i + 1] : QChar();
    if (s == QLatin1Char('t'))
      r += QLatin1Char('\t');
    else if (s == QLatin1Char('n'))
      r += QLatin1Char('\n');
    else if (s == QLatin1Char('\\'))
      r += QLatin1Char('\\');
    else {
      *valido = false;
      return QVariant();
    }
    // Steps over the character just used. Without it, two backslashes and a t would give a
    // backslash and then read the second one again as the start of a tab.
    ++i;
  }
  return QVariant(r);
}

// Decides which columns CargaCatalogos checks with EsNumero; values of types not listed go to the
// database without that check.
bool EsNumerico(int tipo) {
  switch (tipo) {
    case zqv::db::dbBoolean:
    case zqv::db::dbByte:
    case zqv::db::dbInteger:
    case zqv::db::dbLong:
    case zqv::db::dbCurrency:
    case zqv::db::dbSingle:
    case zqv::db::dbDouble:
      return true;
    default:
      return false;
  }
}

// The file keeps numbers in their plain C form; anything else in a numeric column would be stored
// as text there, where every reader expects a number.
bool EsNumero(const QString& texto) {
  // Takes "5", "5.", ".5" and "-1.2e3"; refuses "1,5", " 5" and an empty text. The expression is
  // static, so it is built once for all the rows.
  static const QRegularExpression numero(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
  return numero.match(texto).hasMatch();
}

// The file name without its last extension names the table, and the first line names the columns,
// in any order and not necessarily all of them. Tables must therefore exist before this runs.
void CargaCatalogos(zqv::db::Database& db, const QString& dirDatos) {
  QDir dir(dirDatos + QStringLiteral("/catalogos"));
  const QStringList archivos = dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
  auto tablas = db.TableDefs();
  for (const QString& archivo : archivos) {
    const QString nombre = QStringLiteral("catalogos/") + archivo;
    const QString tabla = QFileInfo(archivo).completeBaseName();
    if (!tablas.Contains(tabla))
      Falla(nombre, 0, QStringLiteral("la tabla %1 no existe en el esquema").arg(tabla));
    const auto campos = tablas[tabla].Fields();
    const QStringList lineas = Lineas(LeeUtf8(dir.filePath(archivo), nombre));
    if (lineas.isEmpty() || lineas[0].trimmed().isEmpty())
      Falla(nombre, 1, QStringLiteral("falta la línea de columnas"));
    const QStringList columnas = lineas[0].split(QLatin1Char('\t'));
    QStringList citadas, marcas;
    QVector<bool> numericas;
    for (const QString& c : columnas) {
      if (!campos.Contains(c))
        Falla(nombre, 1, QStringLiteral("la tabla %1 no tiene la columna \"%2\"").arg(tabla, c));
      // Kept in the same order as columnas, so index k means the same column in both and in the
      // fields of a row.
      numericas << EsNumerico(campos[c].Type);
      citadas << zqv::db::Cita(c);
      marcas << QStringLiteral("?");
    }
    // Prepared once per file and run once per row. Three columns give "VALUES (?, ?, ?)": names
    // are quoted into the text, while values are bound and need no quoting.
    zqv::db::Statement alta = db.Prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(zqv::db::Cita(tabla), citadas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        zqv::db::dbFailOnError);
    for (int i = 1; i < lineas.size(); ++i) {
      // Only a wholly empty line is passed over; one with just spaces or tabs counts as data and
      // is checked like the rest.
      if (lineas[i].isEmpty()) continue;
      const QStringList partes = lineas[i].split(QLatin1Char('\t'));
      // Must come before the loop, which uses k to index numericas and columnas as well.
      if (partes.size() != columnas.size())
        Falla(nombre, i + 1,
              QStringLiteral("se esperaban %1 campos y hay %2").arg(columnas.size()).arg(partes.size()));
      QVariantList valores;
      for (int k = 0; k < partes.size(); ++k) {
        const QString& p = partes[k];
        bool valido = true;
        valores << Campo(p, &valido);
        if (!valido) Falla(nombre, i + 1, QStringLiteral("secuencia de escape no válida en \"%1\"").arg(p));
        // The decoded value is tested, not the raw field, so \N passes as Null even in a numeric
        // column.
        if (numericas[k] && !valores.back().isNull() && !EsNumero(valores.back().toString()))
          Falla(nombre, i + 1,
                QStringLiteral("la columna %1 es numérica y \"%2\" no es un número (\\N es Null)")
                    .arg(columnas[k], p));
      }
      try {
        alta.Execute(valores);
      } catch (const ErrorBD& e) {
        Falla(nombre, i + 1, e.Description());
      }
    }
  }
}

void CargaRelaciones(zqv::db::Database& db, const QString& dirDatos) {
  const QString ruta = dirDatos + QStringLiteral("/esquema/relaciones.tsv");
  // The relations are optional. The file sits beside the schema, but its extension keeps it out of
  // the *.sql list that CargaEsquema runs.
  if (!QFileInfo::exists(ruta)) return;
  const QString nombre = QStringLiteral("esquema/relaciones.tsv");
  const QStringList lineas = Lineas(LeeUtf8(ruta, nombre));
  auto relaciones = db.Relations();
  // Starts at 1 because the first line holds headings; its content is not checked.
  for (int i = 1; i < lineas.size(); ++i) {
    if (lineas[i].trimmed().isEmpty()) continue;
    const QStringList p = lineas[i].split(QLatin1Char('\t'));
    bool numero = false;
    // The size is tested before p[5] is read; with any other number of fields numero stays false
    // and the row is refused below.
    const int atributos = p.size() == 6 ? p[5].trimmed().toInt(&numero) : 0;
    if (p.size() != 6 || !numero)
      Falla(nombre, i + 1,
            QStringLiteral("se esperan nombre, tabla, columna, tabla foránea, columna foránea y atributos"));
    // The file lists table, column, foreign table, foreign column, so both tables are p[1] and
    // p[3] and the columns p[2] and p[4].
    zqv::db::Relation r = db.CreateRelation(p[0].trimmed(), p[1].trimmed(), p[3].trimmed(), atributos);
    zqv::db::RelationField campo = r.CreateField(p[2].trimmed());
    campo.ForeignName = p[4].trimmed();
    r.Fields.append(campo);
    try {
      relaciones.Append(r);
    } catch (const ErrorBD& e) {
      Falla(nombre, i + 1, e.Description());
    }
  }
}

}  // namespace

bool Construye_Base(const QString& dirDatos, const QString& rutaBase, QString* error, bool* yaExiste) {
  // Written in both cases, so the caller can tell an existing file from a failed build.
  if (yaExiste) *yaExiste = QFile::exists(rutaBase);
  if (QFile::exists(rutaBase)) {
    if (error) *error = QStringLiteral("%1 ya existe; no se reemplaza").arg(rutaBase);
    return false;
  }
  // Built under another name and renamed at the end, so that a failed build leaves nothing
  // that could pass for the database.
  const QString temporal = rutaBase + QStringLiteral(".construyendo");
  // Removes what an interrupted build may have left under the same name.
  QFile::remove(temporal);
  QString mensaje;
  {
    // Declared in an inner block so that the database and the workspace are gone before the file
    // is renamed or removed.
    zqv::db::Workspace espacio;
    try {
      zqv::db::Database db = espacio.CreateDatabase(temporal);
      // One transaction spans all four steps; an exception in any of them skips the commit.
      db.BeginTrans();
      CargaEsquema(db, dirDatos);
      AplicaReglas(db);
      CargaCatalogos(db, dirDatos);
      CargaRelaciones(db, dirDatos);
      db.CommitTrans();
      db.Close();
    } catch (const FalloConstruccion& f) {
      mensaje = f.mensaje;
    } catch (const ErrorBD& e) {
      mensaje = e.Description();
    }
    espacio.Close();
  }
  // An empty message means that the steps above succeeded. QFile::rename does not overwrite, so a
  // file that appeared at rutaBase meanwhile is kept and the build fails.
  if (mensaje.isEmpty() && !QFile::rename(temporal, rutaBase))
    mensaje = QStringLiteral("no se pudo crear %1").arg(rutaBase);
  if (mensaje.isEmpty()) return true;
  // Reached after a failed step or a failed rename; in both cases the temporary file is discarded.
  QFile::remove(temporal);
  if (error) *error = mensaje;
  return false;
}

}  // namespace zqv::datos
