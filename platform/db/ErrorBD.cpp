/*
 * Turns failures into ErrorBD objects that carry a number, a Spanish description and, for trouble
 * with the file itself, a FallaArchivo. DeNumero fills a text from the table of descriptions.
 * DeSqlite copies SQLite's message, lets DeSqliteSinMotor choose the number from the result code
 * or, failing that, from the message, and then adds the engine text, the kind of failure and the
 * file's path. Lanza picks the thrown type from that kind. The FallaDe overloads bring other
 * exceptions, Qt files and the program's own writer down to the same FallaArchivo values.
 */
#include "platform/db/ErrorBD.h"

#include <sqlite3.h>

#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/sys/EscrituraArchivo.h"

namespace zqv::db {

namespace {

// One row of kDescripciones; the texts are UTF-8 literals, which is why Texto reads them with
// fromUtf8.
struct Descripcion {
  int numero;
  const char* texto;
};

// Every number the layer raises. %1 stands for the object or expression concerned.
const Descripcion kDescripciones[] = {
    // The first entry also stands for any number without one of its own.
    {3000, "Error reservado (%1); no hay ningún mensaje para este error."},
    {6, "Desbordamiento: el valor no cabe en el campo '%1'."},
    {3001, "Argumento no válido."},
    {3010, "La tabla '%1' ya existe."},
    {3012, "El objeto '%1' ya existe."},
    {3020, "Update o CancelUpdate sin AddNew o Edit."},
    {3021, "No hay ningún registro activo."},
    {3022,
     "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores duplicados "
     "en el índice, clave principal o relación."},
    {3024, "No se pudo encontrar el archivo '%1'."},
    {3026, "No hay suficiente espacio en el disco."},
    {3027, "No se puede actualizar. La base de datos o el objeto es de sólo lectura."},
    {3034, "Ha intentado confirmar o deshacer una transacción sin haber comenzado ninguna transacción."},
    {3043, "Error en el disco o en la red."},
    {3044, "'%1' no es una ruta válida."},
    {3051, "No se puede abrir el archivo '%1' para escritura."},
    {3061, "Pocos parámetros. No se encuentra el campo '%1'."},
    {3065, "No se puede ejecutar una consulta de selección."},
    {3075, "Error de sintaxis en la expresión de consulta '%1'."},
    {3077, "Error de sintaxis en la expresión '%1'."},
    {3078, "El motor de base de datos no puede encontrar la tabla o consulta de entrada '%1'."},
    {3085, "Función '%1' no definida en la expresión."},
    {3129, "Instrucción SQL no válida: %1"},
    {3134, "Error de sintaxis en la instrucción INSERT INTO."},
    {3142, "Se encontraron caracteres después del final de la instrucción SQL."},
    {3159, "No es un marcador válido."},
    {3163,
     "El campo '%1' es demasiado pequeño para aceptar la cantidad de datos que intentó agregar. Intente "
     "insertar o pegar menos datos."},
    {3167, "El registro se ha eliminado."},
    {3191, "No se puede definir el campo '%1' más de una vez."},
    {3200, "No se puede eliminar o cambiar el registro porque la tabla '%1' tiene registros relacionados."},
    {3201,
     "No se puede agregar o cambiar el registro porque se necesita un registro relacionado en la tabla "
     "'%1'."},
    {3218, "No se pudo actualizar; bloqueado."},
    {3260, "No se pudo actualizar; bloqueado por otro usuario."},
    {3265, "Elemento no encontrado en esta colección: '%1'."},
    {3280, "No se puede eliminar el campo '%1': forma parte de un índice o de una relación."},
    {3314, "Debe introducir un valor en el campo '%1'."},
    {3317, "Uno o más valores están prohibidos por una regla de validación (%1)."},
    {3343, "Formato de base de datos no reconocido: '%1'."},
    {3346, "El número de valores de la consulta y el número de campos de destino son diferentes."},
    {3366, "No se puede agregar una relación sin campos: '%1'."},
    {3367, "No se puede agregar: ya existe un objeto con el nombre '%1' en la colección."},
    {3368, "La relación '%1' debe ser de un solo campo, de la misma clase en ambas tablas."},
    {3369, "No se puede crear la relación '%1': el campo de la tabla principal no es una clave única."},
    {3378,
     "No se puede crear la relación '%1': hay registros sin registro relacionado en la tabla principal."},
    {3420, "El objeto no es válido o ya no está establecido."},
    {3464, "No coinciden los tipos de datos en la expresión de criterios."},
};

// Gives the raw text with its %1 still in it; Compone fills the placeholder. The search is linear
// over a short table, and only the first row with a given number would ever be found.
QString Texto(int numero) {
  for (const auto& d : kDescripciones)
    if (d.numero == numero) return QString::fromUtf8(d.texto);
  // The fallback is taken by position, so the entry for 3000 must stay first in the table.
  return QString::fromUtf8(kDescripciones[0].texto);
}

// Builds the description, leaving no stray placeholder when there is nothing to put in it.
QString Compone(int numero, const QString& detalle) {
  // Number 3010 with "Clientes" gives "La tabla 'Clientes' ya existe."; number 3021 has no %1 and
  // ignores the detail. The test comes first because QString::arg prints a warning when the text
  // has no placeholder to fill.
  QString t = Texto(numero);
  if (t.contains(QLatin1String("%1"))) t = t.arg(detalle);
  return t;
}

// The first captured group of the pattern, or an empty string when the message does not match; the
// description then shows an empty name instead of failing.
QString Captura(const QString& mensaje, const char* patron) {
  QRegularExpression re(QString::fromLatin1(patron));
  auto m = re.match(mensaje);
  return m.hasMatch() ? m.captured(1) : QString();
}

// Whether an INSERT's syntax error lies inside its list of values (a stray apostrophe, a missing
// comma): that is an error of an expression, not of the statement's shape.
bool ErrorEnValores(sqlite3* db, const QString& sql) {
  // The offset belongs to the connection's latest error, so no other SQLite call may run on it
  // between the failure and this line. A negative value means SQLite knows no position, and the
  // statement is then treated as malformed in its shape.
  const int posicion = db ? sqlite3_error_offset(db) : -1;
  if (posicion < 0) return false;
  // SQLite gives the position in the statement's UTF-8 text.
  const QByteArray texto = sql.toUtf8();
  // In "INSERT INTO t VALUES (1 2)" the match ends at 22, just past the parenthesis, and the stray
  // 2 stands at 24, so the error counts as one among the values.
  static const QRegularExpression valores(QStringLiteral("\\bVALUES\\s*\\("),
                                          QRegularExpression::CaseInsensitiveOption);
  // Reading the UTF-8 bytes as Latin-1 makes one character of each byte, so the match positions
  // are byte offsets like SQLite's. Matching in `sql` itself would drift by one for each accented
  // letter before VALUES.
  const auto m = valores.match(QString::fromLatin1(texto));
  return m.hasMatch() && posicion >= m.capturedEnd();
}

}  // namespace

// The base class keeps a UTF-8 copy of the description, so a handler that knows only
// std::exception still gets the text from what().
ErrorBD::ErrorBD(int numero, const QString& descripcion)
    : std::runtime_error(descripcion.toStdString()), numero_(numero), descripcion_(descripcion) {}

// Leaves the failure at Ninguna and the file empty, so Lanza throws the result as a plain ErrorBD;
// DeFalla and DeSqlite set the failure afterwards.
ErrorBD ErrorBD::DeNumero(int numero, const QString& detalle) {
  return ErrorBD(numero, Compone(numero, detalle));
}

// The number fixes the text and `falla` fixes how handlers treat the error; nothing here checks
// that the two agree.
ErrorBD ErrorBD::DeFalla(int numero, FallaArchivo falla, const QString& detalle) {
  ErrorBD e = DeNumero(numero, detalle);
  e.falla_ = falla;
  return e;
}

// The text comes back unfilled: for 3010 it still contains %1.
QString ErrorBD::DescripcionDe(int numero) { return Texto(numero); }

// A throw expression uses the static type of its operand, so a failure of the file has to be
// wrapped in ErrorArchivoBD here for a catch clause of that type to see it.
void ErrorBD::Lanza() const {
  if (DelArchivo()) throw ErrorArchivoBD(*this);
  throw *this;
}

// The pointer form of dynamic_cast yields null for an exception that is not an ErrorBD, which
// becomes Ninguna instead of a second exception.
FallaArchivo FallaDe(const std::exception& e) {
  const auto* bd = dynamic_cast<const ErrorBD*>(&e);
  return bd ? bd->Falla() : FallaArchivo::Ninguna;
}

// Reads the error the file object holds at the moment of the call, so it must be asked before that
// error is cleared or replaced by a later operation.
FallaArchivo FallaDe(const QFileDevice& archivo) {
  switch (archivo.error()) {
    case QFileDevice::NoError:
      return FallaArchivo::Ninguna;
    // Qt reports a write the disk has no room for as a shortage of resources.
    case QFileDevice::ResourceError:
      return FallaArchivo::Lleno;
    case QFileDevice::PermissionsError:
      return FallaArchivo::SoloLectura;
    default:
      return FallaArchivo::EntradaSalida;
  }
}

// EntradaSalida leaves the switch and shares the last return with any value outside the named
// ones, so an unknown motive still counts as a failure.
FallaArchivo FallaDe(sys::MotivoEscritura motivo) {
  switch (motivo) {
    case sys::MotivoEscritura::Ninguno:
      return FallaArchivo::Ninguna;
    case sys::MotivoEscritura::Lleno:
      return FallaArchivo::Lleno;
    case sys::MotivoEscritura::SinPermiso:
      return FallaArchivo::SoloLectura;
    case sys::MotivoEscritura::EntradaSalida:
      break;
  }
  return FallaArchivo::EntradaSalida;
}

namespace {

// The full code is compared before masking: SQLITE_READONLY_DIRECTORY is 1544, and 1544 & 0xff is
// 8, plain SQLITE_READONLY, so after the mask the folder could no longer be told from the file.
// Codes about a statement or a row, such as SQLITE_CONSTRAINT, end at Ninguna.
FallaArchivo FallaDeCodigo(int rc) {
  // The engine could not make its journal beside the file: the folder refuses writes.
  if (rc == SQLITE_READONLY_DIRECTORY) return FallaArchivo::CarpetaSoloLectura;
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
      return FallaArchivo::EnUso;
    case SQLITE_FULL:
      return FallaArchivo::Lleno;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return FallaArchivo::SoloLectura;
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
      return FallaArchivo::EntradaSalida;
    default:
      return FallaArchivo::Ninguna;
  }
}

}  // namespace

ErrorBD ErrorBD::DeSqlite(sqlite3* db, int rc, const QString& sql) {
  // Copied before anything else because the text behind sqlite3_errmsg can be overwritten by the
  // next call on the connection. Without a connection only the general text of the code is
  // available.
  const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
  ErrorBD e = DeSqliteSinMotor(db, rc, msg, sql);
  e.textoMotor_ = msg;
  // The extended code tells a folder that refuses the journal from a file that refuses writes.
  e.falla_ = FallaDeCodigo(db && rc == SQLITE_READONLY ? sqlite3_extended_errcode(db) : rc);
  // The path is recorded only for a failure of the file; the name may be null, hence the test
  // before converting it.
  if (e.falla_ != FallaArchivo::Ninguna && db)
    if (const char* nombre = sqlite3_db_filename(db, "main")) e.archivo_ = QString::fromUtf8(nombre);
  return e;
}

// Sorts from the most certain evidence to the least: the base code first, then the English message
// for what SQLite reports only as a general error. The order of the tests decides which number
// wins.
ErrorBD ErrorBD::DeSqliteSinMotor(sqlite3* db, int rc, const QString& msg, const QString& sql) {
  const int ext = db ? sqlite3_extended_errcode(db) : rc;
  // The low byte is the base code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
  // SQLITE_CONSTRAINT. The kind of constraint is then read from `ext`.
  const int base = rc & 0xff;
  // The file the failure concerns, where the description names one.
  const char* nombre = db ? sqlite3_db_filename(db, "main") : nullptr;
  const QString archivo = nombre ? QString::fromUtf8(nombre) : QString();

  if (base == SQLITE_CONSTRAINT) {
    // Refusals raised by the relation triggers carry their own number and text.
    auto propio = QRegularExpression(QStringLiteral("^zqv:(\\d+):(.*)$")).match(msg);
    // A message "zqv:3201:text" gives number 3201 and the text as it stands, already composed when
    // the trigger was made. These forms go before the tests of `ext`, since a trigger's refusal
    // would otherwise end as 3317.
    if (propio.hasMatch()) return ErrorBD(propio.captured(1).toInt(), propio.captured(2));
    // The type rules name only the number and the field, to keep the file's schema short.
    auto campo = QRegularExpression(QStringLiteral("^zqv:(\\d+)@(.*)$")).match(msg);
    // Here the description is composed now: "zqv:3163@Nombre" becomes text 3163 with Nombre in its
    // placeholder.
    if (campo.hasMatch()) {
      const int numero = campo.captured(1).toInt();
      // The text of 3464 has no %1, so the field would be lost unless it is added at the end.
      if (numero == 3464)
        return ErrorBD(3464, Texto(3464) + QStringLiteral(" (campo '%1')").arg(campo.captured(2)));
      return ErrorBD::DeNumero(numero, campo.captured(2));
    }
    if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY ||
        ext == SQLITE_CONSTRAINT_ROWID)
      return ErrorBD::DeNumero(3022);
    if (ext == SQLITE_CONSTRAINT_NOTNULL)
      return ErrorBD::DeNumero(3314, Captura(msg, "NOT NULL constraint failed: (.*)$"));
    // A trigger's refusal carries the words its author wrote; a named rule is named.
    if (ext == SQLITE_CONSTRAINT_TRIGGER) return ErrorBD::DeNumero(3317, msg);
    // An unnamed rule still needs something between the parentheses of text 3317.
    const QString regla = Captura(msg, "constraint failed: (.*)$");
    return ErrorBD::DeNumero(3317, regla.isEmpty() ? QStringLiteral("sin nombre") : regla);
  }
  if (base == SQLITE_MISMATCH) return ErrorBD::DeNumero(3464);
  if (base == SQLITE_CANTOPEN) return ErrorBD::DeNumero(3024, archivo);
  if (base == SQLITE_NOTADB || base == SQLITE_CORRUPT) return ErrorBD::DeNumero(3343, archivo);
  if (base == SQLITE_BUSY) return ErrorBD::DeNumero(3260);
  if (base == SQLITE_LOCKED) return ErrorBD::DeNumero(3218);
  if (base == SQLITE_READONLY) return ErrorBD::DeNumero(3051, archivo);
  if (base == SQLITE_FULL) return ErrorBD::DeNumero(3026);
  if (base == SQLITE_IOERR) return ErrorBD::DeNumero(3043);

  // Two wordings of SQLite for one mistake: "3 values for 2 columns" with a column list, and
  // "table t has 2 columns but 3 values were supplied" without one.
  if (msg.contains(QLatin1String("values for")) && msg.contains(QLatin1String("columns")))
    return ErrorBD::DeNumero(3346);
  if (msg.contains(QLatin1String("columns but")) && msg.contains(QLatin1String("values were supplied")))
    return ErrorBD::DeNumero(3346);
  // The optional "main." is left out of the capture, so "no such table: main.Clientes" names just
  // Clientes.
  if (msg.startsWith(QLatin1String("no such table")))
    return ErrorBD::DeNumero(3078, Captura(msg, "no such table: (?:main\\.)?(.*)$"));
  if (msg.startsWith(QLatin1String("no such column")))
    return ErrorBD::DeNumero(3061, Captura(msg, "no such column: (.*)$"));
  if (msg.startsWith(QLatin1String("no such function")))
    return ErrorBD::DeNumero(3085, Captura(msg, "no such function: (.*)$"));
  if (msg.startsWith(QLatin1String("duplicate column name")))
    return ErrorBD::DeNumero(3191, Captura(msg, "duplicate column name: (.*)$"));
  // "table Clientes already exists" gives 3010 and any other object gives 3012; the name captured
  // ends at the first space.
  if (msg.contains(QLatin1String("already exists"))) {
    const QString nombre = Captura(msg, "(?:table|index|trigger) (\\S+) already exists");
    return ErrorBD::DeNumero(msg.startsWith(QLatin1String("table")) ? 3010 : 3012, nombre);
  }
  if (msg.contains(QLatin1String("syntax error")) || msg.contains(QLatin1String("incomplete input")) ||
      msg.contains(QLatin1String("unrecognized token")) || msg.contains(QLatin1String("near \""))) {
    // An INSERT broken before its values is 3134; one broken among them, or any other statement,
    // is 3075 with the statement on a single line.
    if (sql.trimmed().startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive) && !ErrorEnValores(db, sql))
      return ErrorBD::DeNumero(3134);
    return ErrorBD::DeNumero(3075, sql.simplified());
  }
  // What no test recognised keeps its extended code in the text, as in "Error reservado (código
  // 1)".
  return ErrorBD::DeNumero(3000, QStringLiteral("código %1").arg(ext));
}

}  // namespace zqv::db
