#include "sections/sec4/empresas43/LecturaImportacion.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "platform/sys/Texto1252.h"

namespace zqv::empresas43 {

namespace {

const QString kPermitidosCelda = QString::fromUtf8(" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.,&X:");
const QString kPermitidosClave = QString::fromUtf8(" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.,&/X");

// Only the blank counts: a line feed kept inside a field, or a non-breaking blank, stays.
QString Quita_Blancos(const QString& t) {
  int i = 0, f = t.size();
  while (i < f && t[i] == QLatin1Char(' ')) ++i;
  while (f > i && t[f - 1] == QLatin1Char(' ')) --f;
  return t.mid(i, f - i);
}

QStringList Divide_Lineas(const QString& texto) {
  QStringList lineas;
  QString actual;
  bool terminada = false;
  for (int i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < texto.size() && texto[i + 1] == QLatin1Char('\n')) ++i;
      lineas << actual;
      actual.clear();
      terminada = true;
    } else {
      actual += c;
      terminada = false;
    }
  }
  if (!terminada && !actual.isEmpty()) lineas << actual;
  return lineas;
}

QStringList Divide_Campos(const QString& linea, QChar separador) {
  QStringList campos;
  QString resto = linea;
  do {
    const int p = resto.indexOf(separador);
    if (p >= 0) {
      campos << Quita_Blancos(resto.left(p));
      resto = Quita_Blancos(resto.mid(p + 1));
    } else {
      campos << Quita_Blancos(resto);
      resto.clear();
    }
  } while (campos.size() < kCamposPorLinea && !resto.isEmpty());
  return campos;
}

// The line (counted from 1) of the first line feed that ends a line by itself: one outside a
// field in quotes, where a sheet keeps the line breaks typed into a cell. 0 when there is none.
int Linea_Con_Salto_Suelto(const QString& texto, QChar separador) {
  int linea = 1;
  bool enComillas = false;
  bool inicioCampo = true;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (enComillas) {
      if (c == u'"') {
        if (i + 1 < texto.size() && texto[i + 1] == u'"')
          ++i;
        else
          enComillas = false;
      }
      continue;
    }
    if (c == u'\r') {
      if (i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
      ++linea;
      inicioCampo = true;
    } else if (c == u'\n') {
      return linea;
    } else if (c == separador) {
      inicioCampo = true;
    } else if (c == u'"' && inicioCampo) {
      enComillas = true;
      inicioCampo = false;
    } else if (c != u' ') {
      inicioCampo = false;
    }
  }
  return 0;
}

// UTF-16 written without its byte-order mark: plain letters leave a NUL byte beside each one, in
// the high half of every pair (odd bytes little-endian, even ones big-endian). A stray last byte
// (a file cut short) leaves the pairs before it as they were.
std::optional<QStringConverter::Encoding> Utf16_Sin_Marca(const QByteArray& bytes) {
  const qsizetype n = bytes.size() & ~qsizetype(1);
  if (n < 2) return std::nullopt;
  qsizetype pares = 0, impares = 0;
  for (qsizetype i = 0; i < n; ++i)
    if (bytes[i] == '\0') ++(i % 2 == 0 ? pares : impares);
  const qsizetype caracteres = n / 2;
  if (impares * 4 >= caracteres && pares * 8 < impares) return QStringConverter::Utf16LE;
  if (pares * 4 >= caracteres && impares * 8 < pares) return QStringConverter::Utf16BE;
  return std::nullopt;
}

// A spreadsheet saves "Unicode text" as UTF-16 with its byte-order mark; some tools leave it out.
std::optional<QStringConverter::Encoding> Utf16(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xFE")) return QStringConverter::Utf16LE;
  if (bytes.startsWith("\xFE\xFF")) return QStringConverter::Utf16BE;
  return Utf16_Sin_Marca(bytes);
}

// The line (counted from 1, the heading's) that holds position `pos` of the text.
int Linea_De(const QString& texto, qsizetype pos) {
  int linea = 1;
  for (qsizetype i = 0; i < pos && i < texto.size(); ++i)
    if (texto[i] == u'\r' && !(i + 1 < texto.size() && texto[i + 1] == u'\n'))
      ++linea;
    else if (texto[i] == u'\n' && i > 0 && texto[i - 1] == u'\r')
      ++linea;
  return linea;
}

// The first character of the text that no box of the program takes nor the backup keeps: a
// control character other than the tab and the line ends (a vertical tab, a form feed, those of
// 0x80 to 0x9F), or one without a code in Windows-1252 ("ł", an emoji, with its surrogate pair).
// Its position, -1 when there is none; the character in `caracter`.
qsizetype Primer_Caracter_Sin_Cabida(const QString& texto, QString* caracter) {
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const char16_t c = texto[i].unicode();
    if ((c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || (c >= 0x7F && c <= 0x9F)) {
      *caracter = texto.mid(i, 1);
      return i;
    }
  }
  QString sinCodigo;
  sys::Codifica_1252(texto, &sinCodigo);
  if (sinCodigo.isEmpty()) return -1;
  const qsizetype largo = sinCodigo.at(0).isHighSurrogate() && sinCodigo.size() > 1 ? 2 : 1;
  *caracter = sinCodigo.left(largo);
  return texto.indexOf(*caracter);
}

bool Vacias(const QStringList& fila, int desde, int hasta) {
  for (int c = desde; c <= hasta; ++c)
    if (!Celda(fila, c).isEmpty()) return false;
  return true;
}

bool Fila_Vacia(const QStringList& fila) {
  return Vacias(fila, 1, std::max<int>(int(fila.size()) - 1, kColumnasDatos - 1));
}

}  // namespace

QString Texto_Del_Archivo(const QByteArray& bytes) {
  if (const auto utf16 = Utf16(bytes)) {
    QStringDecoder decodificador(*utf16);
    const bool conMarca = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    return QString(decodificador.decode(conMarca ? bytes.mid(2) : bytes));
  }
  // Read in the code page, each accented letter of UTF-8 would become two others, which the
  // cleaning of later steps then drops.
  if (sys::Revisa_Texto_1252(bytes.constData(), bytes.size()).falla == sys::RevisionTexto1252::Utf8) {
    QString texto = QString::fromUtf8(bytes);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    return texto;
  }
  return sys::Decodifica_1252(bytes);
}

Tabla Divide_Registros(const QString& texto, QChar separador) {
  const QStringList lineas = Divide_Lineas(texto);
  Tabla registros;
  for (int i = 1; i < lineas.size(); ++i) {
    QStringList fila(kColumnasDatos);
    fila[0] = QString::number(i);
    const QStringList campos = Divide_Campos(lineas[i], separador);
    for (int k = 0; k < campos.size() && k + 1 < kColumnasDatos; ++k) fila[k + 1] = campos[k];
    registros << fila;
  }
  return registros;
}

LecturaArchivo Lee_Archivo_Importacion(const QString& ruta, QChar separador) {
  LecturaArchivo lectura;
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) {
    lectura.error = QStringLiteral("No se pudo leer el archivo \"%1\".").arg(QFileInfo(ruta).fileName());
    return lectura;
  }
  const QByteArray bytes = archivo.readAll();
  if (archivo.error() != QFileDevice::NoError) {
    lectura.error = QStringLiteral("No se pudo leer el archivo \"%1\".").arg(QFileInfo(ruta).fileName());
    return lectura;
  }
  // A UTF-16 file of an odd number of bytes was cut short, within its last character: what it
  // held after the cut is missing, and its last byte would read as a character of its own.
  if (Utf16(bytes) && bytes.size() % 2 != 0) {
    lectura.error = QStringLiteral(
                        "El archivo \"%1\" está guardado como texto Unicode y termina a la mitad de un carácter: "
                        "parece incompleto.\r\n"
                        "Ábralo en la hoja de cálculo y guárdelo de nuevo como \"Texto (delimitado por tabulaciones)\".")
                        .arg(QFileInfo(ruta).fileName());
    return lectura;
  }
  const QString texto = Texto_Del_Archivo(bytes);
  // A NUL is no character of a text file: the file is of another kind, or in an encoding the
  // reading does not know, and its fields would come out as other letters. Told before the line
  // ends, which such a file breaks too.
  if (const qsizetype nulo = texto.indexOf(QChar(0)); nulo >= 0) {
    lectura.error = QStringLiteral(
                        "El archivo \"%1\" no es un archivo de texto que se pueda leer: tiene caracteres nulos, "
                        "el primero en el renglón %2.\r\n"
                        "Ábralo en la hoja de cálculo y guárdelo como \"Texto (delimitado por tabulaciones)\".")
                        .arg(QFileInfo(ruta).fileName())
                        .arg(Linea_De(texto, nulo));
    return lectura;
  }
  // Lines end at CR: a file written with LF alone would read as one heading line, and the user
  // would be told there is no data when the data is all there.
  if (texto.contains(QLatin1Char('\n')) && !texto.contains(QLatin1Char('\r'))) {
    lectura.error =
        QStringLiteral(
            "Los renglones del archivo \"%1\" terminan sólo con salto de línea (LF) y no con retorno de "
            "carro y salto de línea (CR LF), por lo que no se pueden separar sus registros.\r\n"
            "Ábralo en la hoja de cálculo y guárdelo como \"Texto (delimitado por tabulaciones)\".")
            .arg(QFileInfo(ruta).fileName());
    return lectura;
  }
  // One line ended by LF alone among lines ended by CR LF would join the record after it to its
  // own, and the file would read one record short without a word.
  if (const int linea = Linea_Con_Salto_Suelto(texto, separador); linea > 0) {
    lectura.error =
        QStringLiteral(
            "El renglón %2 del archivo \"%1\" termina sólo con salto de línea (LF), y los demás con retorno "
            "de carro y salto de línea (CR LF), por lo que no se puede saber dónde termina cada registro.\r\n"
            "Ábralo en la hoja de cálculo y guárdelo como \"Texto (delimitado por tabulaciones)\".")
            .arg(QFileInfo(ruta).fileName())
            .arg(linea);
    return lectura;
  }
  // A character no box takes would sit in a record that no cell's editor can then correct, and
  // the table could not be kept as read: the file is refused, naming it and its line.
  QString caracter;
  if (const qsizetype pos = Primer_Caracter_Sin_Cabida(texto, &caracter); pos >= 0) {
    const char16_t c = caracter.at(0).unicode();
    const QString cual = c < 0x20 || (c >= 0x7F && c <= 0x9F)
                             ? QStringLiteral("un carácter de control (código %1)").arg(int(c))
                             : QStringLiteral("el carácter \"%1\", que el sistema no guarda").arg(caracter);
    lectura.error = QStringLiteral(
                        "El renglón %2 del archivo \"%1\" tiene %3.\r\n"
                        "Corríjalo en la hoja de cálculo y guárdelo como \"Texto (delimitado por tabulaciones)\".")
                        .arg(QFileInfo(ruta).fileName())
                        .arg(Linea_De(texto, pos))
                        .arg(cual);
    return lectura;
  }
  Tabla registros = Divide_Registros(texto, separador);
  // Without a single field of data the later steps would run on one blank row and end in an
  // export of nothing; the file is refused where the user chose it.
  if (std::all_of(registros.cbegin(), registros.cend(), Fila_Vacia)) {
    lectura.error = QStringLiteral(
                        "El archivo \"%1\" no tiene registros que importar: su primer renglón es el de los "
                        "encabezados de las columnas y después de él no hay datos.")
                        .arg(QFileInfo(ruta).fileName());
    return lectura;
  }
  if (registros.size() > kMaximoRegistros) {
    lectura.error = QStringLiteral(
                        "El archivo tiene %1 registros; se pueden importar hasta %2 a la vez.\r\n"
                        "Divida el archivo e impórtelo por partes.")
                        .arg(registros.size())
                        .arg(kMaximoRegistros);
    return lectura;
  }
  lectura.ok = true;
  lectura.registros = std::move(registros);
  return lectura;
}

QList<int> Renglones_Vacios(const Tabla& datos) {
  QList<int> filas;
  for (int r = 0; r < datos.size(); ++r) {
    if (!Vacias(datos[r], 1, 3)) break;
    filas << r;
  }
  for (int r = 0; r < datos.size(); ++r)
    if (Fila_Vacia(datos[r]) && !filas.contains(r)) filas << r;
  std::sort(filas.begin(), filas.end());
  return filas;
}

QList<int> Elimina_Renglones_Vacios(Tabla& datos) {
  QList<int> quitadas;
  QList<int> original;
  for (int r = 0; r < datos.size(); ++r) original << r;
  auto quita = [&](int r) {
    quitadas << original[r];
    original.removeAt(r);
    datos.removeAt(r);
  };
  while (datos.size() > 1 && Vacias(datos[0], 1, 3)) quita(0);
  for (int r = 0; r < datos.size();) {
    if (datos.size() > 1 && Fila_Vacia(datos[r]))
      quita(r);
    else
      ++r;
  }
  for (int r = 0; r < datos.size(); ++r) Pon_Celda(datos[r], 0, QString::number(r + 1));
  return quitadas;
}

QString Caracteres_No_Deseados(const QString& texto) {
  QString limpio;
  for (QChar c : texto) {
    const QString mayuscula = QString(c).toUpper();
    if (mayuscula.size() == 1 && kPermitidosCelda.contains(mayuscula[0])) limpio += mayuscula;
  }
  return limpio;
}

QString Suprime_Caracteres_y_Espacios(const QString& texto) {
  QString limpio;
  for (QChar c : texto) {
    if (c == QLatin1Char(' ')) continue;
    const QString mayuscula = QString(c).toUpper();
    if (mayuscula.size() == 1 && kPermitidosClave.contains(mayuscula[0])) limpio += mayuscula;
  }
  return limpio;
}

QString Extrae_Clave(const QString& texto) {
  const int dosPuntos = texto.indexOf(QLatin1Char(':'));
  QString clave = dosPuntos >= 0 ? Quita_Blancos(texto.left(dosPuntos)) : QString();
  bool hallado = dosPuntos >= 0;
  if (clave.isEmpty()) {
    const int blanco = texto.indexOf(QLatin1Char(' '));
    if (blanco >= 0) clave = Quita_Blancos(texto.left(blanco));
    hallado = blanco >= 0;
  }
  if (!hallado) clave = Quita_Blancos(texto);
  return clave;
}

QList<CeldaMarcada> Recupera_Datos_Del_Generador(Tabla& nombres, int c) {
  QList<CeldaMarcada> pintura;
  if (c != 1 && c != 3) return pintura;
  bool par = true;
  int grupo = 0;
  QString clave;
  QString registro, estado, nombre;
  auto pinta = [&](int r, Marca m) {
    for (int k = 1; k <= 3; ++k) pintura << CeldaMarcada{r, k, m};
  };
  for (int r = 0; r < nombres.size(); ++r) {
    QStringList& fila = nombres[r];
    if (clave.isEmpty()) {
      clave = Celda(fila, c);
      registro = Celda(fila, 1);
      estado = Celda(fila, 2);
      nombre = Celda(fila, 3);
      if (clave.isEmpty()) {
        Pon_Celda(fila, 5, QStringLiteral("Eliminar"));
        pinta(r, Marca::Eliminar);
      }
      par = !par;
      if (!clave.isEmpty()) ++grupo;
    }
    if (!clave.isEmpty()) {
      Pon_Celda(fila, 1, registro);
      Pon_Celda(fila, 2, estado);
      Pon_Celda(fila, 3, nombre);
      Pon_Celda(fila, 4, QString::number(grupo));
      pinta(r, par ? Marca::GrupoPar : Marca::GrupoNon);
      if (r + 1 < nombres.size() && !Celda(nombres[r + 1], c).trimmed().isEmpty()) clave.clear();
    }
  }
  return pintura;
}

void Recorta_Columna_De_Nombres(Tabla& nombres, int c) {
  for (QStringList& fila : nombres) Pon_Celda(fila, c, Quita_Blancos(Celda(fila, c).left(30)));
}

QList<int> Busca_Celdas_Vacias(const Tabla& nombres, int c) {
  QList<int> vacias;
  for (int r = 0; r < nombres.size(); ++r)
    if (Celda(nombres[r], c).isEmpty()) vacias << r;
  return vacias;
}

}  // namespace zqv::empresas43
