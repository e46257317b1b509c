/*
 * Checks how a text file saved by a spreadsheet becomes rows, and the functions that clean those
 * rows afterwards. Escribe puts exact bytes on disk and Lee_Archivo_Importacion returns either
 * records or a refusal, in which case the records are empty and the error says why. Byte strings
 * are used on purpose, since line ends, encodings and NUL characters are what is being tested. The
 * cases at the end work on tables in memory: keys are extracted, empty rows removed, and the
 * generator's data copied down.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "sections/sec4/empresas43/LecturaImportacion.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::empresas43 {
namespace {

using pruebas::Q;

// The name is always tabla.txt, so each call overwrites the file before it, and the error messages
// compared below can quote that name. The file is closed on return, before it is read.
QString Escribe(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString ruta = dir.filePath(QStringLiteral("tabla.txt"));
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return ruta;
}

// The first line of bytes is a heading and gives no record. Column 0 of a record is its number,
// counted from 1, so field n of the line lands in column n.
struct CasoLectura {
  const char* nombre;
  QByteArray bytes;
  Tabla esperado;  // only the cells compared: columns 0 to 3
};

TEST(LecturaImportacion, LineasYCamposComoLosEscribeUnaHojaDeCalculo) {
  const QStringList tres{QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
  // Blanks around a field are trimmed and an empty field keeps its place. Quotes stay in the text
  // as they came. A blank line after the data counts as record 2, and removing it is left to a
  // later step.
  const std::vector<CasoLectura> casos = {
      {"CR LF", "H\r\na\tb\tc\r\n", {tres}},
      {"CR solo", "H\ra\tb\tc\r", {tres}},
      {"sin fin de linea al final", "H\r\na\tb\tc", {tres}},
      // A sheet writes a cell with a line break in quotes.
      {"LF dentro de un campo entre comillas",
       "H\r\n\"a\nz\"\tb\tc\r\n",
       {{QStringLiteral("1"), QStringLiteral("\"a\nz\""), QStringLiteral("b"), QStringLiteral("c")}}},
      {"blancos y campo vacio",
       "H\r\n  a \t\t c  \t\t\r\n",
       {{QStringLiteral("1"), QStringLiteral("a"), QString(), QStringLiteral("c")}}},
      {"linea vacia final",
       "H\r\na\tb\tc\r\n\r\n",
       {tres, {QStringLiteral("2"), QString(), QString(), QString()}}},
      {"comillas y comas",
       "H\r\n\"x, y\"\tb\tc\r\n",
       {{QStringLiteral("1"), QStringLiteral("\"x, y\""), QStringLiteral("b"), QStringLiteral("c")}}},
  };
  QTemporaryDir dir;
  for (const CasoLectura& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const LecturaArchivo l = Lee_Archivo_Importacion(Escribe(dir, caso.bytes), QLatin1Char('\t'));
    ASSERT_TRUE(l.ok) << l.error.toStdString();
    ASSERT_EQ(l.registros.size(), caso.esperado.size());
    for (int r = 0; r < l.registros.size(); ++r) {
      EXPECT_EQ(l.registros[r].size(), kColumnasDatos);
      EXPECT_EQ(l.registros[r].mid(0, 4), caso.esperado[r]);
    }
  }
}

TEST(LecturaImportacion, VeinticincoCamposDejanDiecisieteYBytesDeLaPaginaDeCodigos) {
  QByteArray linea;
  // Builds "1", tab, "2" and so on, so each field holds its own position and a shifted column
  // would show at once.
  for (int i = 1; i <= 25; ++i) linea += (i > 1 ? "\t" : "") + QByteArray::number(i);
  linea.replace("3",
                "\xF1"
                "and\x80");  // field 3 holds "ñand€"; 13 and 23 too
  QTemporaryDir dir;
  const LecturaArchivo l = Lee_Archivo_Importacion(Escribe(dir, "H\r\n" + linea), QLatin1Char('\t'));
  ASSERT_TRUE(l.ok);
  ASSERT_EQ(l.registros.size(), 1);
  const QStringList& f = l.registros[0];
  EXPECT_EQ(f[3], Q("ñand€"));
  EXPECT_EQ(f[13], Q("1ñand€"));
  // Field 17 is still there, and the size check shows that the fields past the table's width were
  // dropped rather than refused.
  EXPECT_EQ(f[17], QStringLiteral("17"));
  EXPECT_EQ(f.size(), kColumnasDatos);
}

TEST(LecturaImportacion, UnArchivoQueNoSeLeeOQueExcedeElLimiteSeRechaza) {
  QTemporaryDir dir;
  const LecturaArchivo falta =
      Lee_Archivo_Importacion(dir.filePath(QStringLiteral("no.txt")), QLatin1Char('\t'));
  EXPECT_FALSE(falta.ok);
  EXPECT_FALSE(falta.error.isEmpty());

  // Nothing after the heading, or nothing but blanks: refused, never read as one blank row.
  for (const QByteArray& sinDatos : {QByteArray(), QByteArray("H\r\n"), QByteArray("H\r\n\r\n \t \t\r\n")}) {
    const LecturaArchivo l = Lee_Archivo_Importacion(Escribe(dir, sinDatos), QLatin1Char('\t'));
    EXPECT_FALSE(l.ok) << sinDatos.toStdString();
    EXPECT_TRUE(l.registros.isEmpty());
    EXPECT_TRUE(l.error.contains(QStringLiteral("no tiene registros"))) << l.error.toStdString();
  }

  QByteArray grande = "H\r\n";
  // One record over the limit. The result is empty rather than cut to the limit, since a shortened
  // table could pass for a complete one.
  grande += QByteArray("a\r\n").repeated(kMaximoRegistros + 1);
  const LecturaArchivo excede = Lee_Archivo_Importacion(Escribe(dir, grande), QLatin1Char('\t'));
  EXPECT_FALSE(excede.ok);
  EXPECT_TRUE(excede.registros.isEmpty());
  EXPECT_TRUE(excede.error.contains(QStringLiteral("32765")));
}

TEST(LecturaImportacion, ElArchivoSeLeeEnLaCodificacionEnQueSeGuardo) {
  const QString esperado = Q("Transportes Ñandú S.A.");
  // Writes the bytes of each code unit by hand, so the result does not depend on the byte order of
  // the machine. For "H" it gives 48 00 in little endian and 00 48 in big endian, after the mark.
  auto utf16 = [](const QString& t, bool le) {
    QByteArray b = le ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : t) {
      const char alto = char(c.unicode() >> 8), bajo = char(c.unicode() & 0xFF);
      b.append(le ? bajo : alto).append(le ? alto : bajo);
    }
    return b;
  };
  const QString texto = QStringLiteral("H\r\n") + esperado + QStringLiteral("\tb\r\n");
  // The first case cannot be taken for UTF-8: D1 opens a two-byte sequence there, and the "a"
  // after it is no continuation byte. The last two lose their mark through mid(2), which leaves
  // the zero bytes of the plain letters as the sign of UTF-16.
  const std::vector<std::pair<const char*, QByteArray>> casos = {
      {"Windows-1252",
       "H\r\nTransportes \xD1"
       "and\xFA S.A.\tb\r\n"},
      {"UTF-8", texto.toUtf8()},
      {"UTF-8 con BOM", "\xEF\xBB\xBF" + texto.toUtf8()},
      {"UTF-16 LE", utf16(texto, true)},
      {"UTF-16 BE", utf16(texto, false)},
      // Saved without its byte-order mark: read as UTF-16 all the same, never as NUL-laden letters.
      {"UTF-16 LE sin marca", utf16(texto, true).mid(2)},
      {"UTF-16 BE sin marca", utf16(texto, false).mid(2)},
  };
  QTemporaryDir dir;
  for (const auto& [nombre, bytes] : casos) {
    const LecturaArchivo l = Lee_Archivo_Importacion(Escribe(dir, bytes), QLatin1Char('\t'));
    ASSERT_TRUE(l.ok) << nombre << ": " << l.error.toStdString();
    ASSERT_EQ(l.registros.size(), 1) << nombre;
    EXPECT_EQ(l.registros[0][1], esperado) << nombre;
    // The cleaner also raises Ñ and Ú, which works only if they were decoded as single letters.
    EXPECT_EQ(Caracteres_No_Deseados(l.registros[0][1]), Q("TRANSPORTES ÑANDÚ S.A.")) << nombre;
  }

  // Lines ending in LF alone are refused for that reason, not as a file without records.
  const LecturaArchivo lf = Lee_Archivo_Importacion(Escribe(dir, "H\na\tb\tc\nd\te\n"), QLatin1Char('\t'));
  EXPECT_FALSE(lf.ok);
  EXPECT_TRUE(lf.registros.isEmpty());
  EXPECT_TRUE(lf.error.contains(QStringLiteral("terminan sólo con salto de línea (LF)")))
      << lf.error.toStdString();
}

// A line ended by LF alone among lines ended by CR LF would join the next record to its own and
// the file would read one record short without a word: the file is refused, naming the line. A
// line break inside a field in quotes is a sheet's cell and stays. NUL characters (a file of
// another kind) are refused too.
TEST(LecturaImportacion, UnSaltoSueltoOUnNuloRechazanElArchivoDiciendoDonde) {
  QTemporaryDir dir;
  const struct {
    const char* nombre;
    QByteArray bytes;
    const char* error;  // part of the refusal; empty when read
    int registros;
  } casos[] = {
      {"LF suelto", "H\r\na\tb\r\nc\td\ne\tf\r\ng\th\r\n", "El renglón 3", 0},
      {"LF en comillas", "H\r\na\tb\r\n\"c\nd\"\te\r\ng\th\r\n", "", 3},
      {"comillas dobladas", "H\r\n\"x \"\"y\"\"\nz\"\tb\r\n", "", 1},
      {"nulos", QByteArray("H\r\na\0b\tc\r\n", 11), "caracteres nulos", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const LecturaArchivo l = Lee_Archivo_Importacion(Escribe(dir, c.bytes), QLatin1Char('\t'));
    // An empty error text marks a case that has to be read; registros is compared in that branch
    // alone.
    if (*c.error) {
      EXPECT_FALSE(l.ok);
      EXPECT_TRUE(l.registros.isEmpty());
      EXPECT_TRUE(l.error.contains(QString::fromUtf8(c.error))) << l.error.toStdString();
    } else {
      ASSERT_TRUE(l.ok) << l.error.toStdString();
      EXPECT_EQ(l.registros.size(), c.registros);
    }
  }
}

// A character no box of the program takes (a control character, one without a code in
// Windows-1252) would sit in a record no editor can correct: the file is refused, naming the
// character and its line, as a NUL is. A UTF-16 file cut within its last character is refused as
// such, not for a line end it does not have.
TEST(LecturaImportacion, UnCaracterQueNingunaCajaTomaRechazaElArchivoDiciendoDonde) {
  auto utf16le = [](const QString& t) {
    QByteArray b("\xFF\xFE");
    // Goes by code unit, so the emoji is written as its surrogate pair, four bytes, and the reader
    // has to join both halves to name it in the message.
    for (QChar c : t) b.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return b;
  };
  const struct {
    const char* nombre;
    QByteArray bytes;
    const char* error;
  } casos[] = {
      {"tabulador vertical", "H\r\na\tb\r\nc\vd\te\r\n", "El renglón 3 del archivo \"tabla.txt\" tiene un carácter de control (código 11)."},
      {"byte sin asignar", "H\r\na\x81\tb\r\n", "El renglón 2 del archivo \"tabla.txt\" tiene un carácter de control (código 129)."},
      {"letra sin código (UTF-8)", Q("H\r\nł\tb\r\n").toUtf8(), "El renglón 2 del archivo \"tabla.txt\" tiene el carácter \"ł\", que el sistema no guarda."},
      {"emoji (UTF-16)", utf16le(Q("H\r\na\tb\rc😀\td\r\n")), "El renglón 3 del archivo \"tabla.txt\" tiene el carácter \"😀\""},
      {"nulo", QByteArray("H\r\na\tb\r\nc\0d\te\r\n", 15), "tiene caracteres nulos, el primero en el renglón 3."},
      {"UTF-16 con un byte de más", utf16le(Q("H\r\na\tb\r\n")) + "\n", "termina a la mitad de un carácter"},
      {"UTF-16 sin marca con un byte de más", utf16le(Q("H\r\na\tb\r\n")).mid(2) + "x", "termina a la mitad de un carácter"},
  };
  QTemporaryDir dir;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const LecturaArchivo l = Lee_Archivo_Importacion(Escribe(dir, c.bytes), QLatin1Char('\t'));
    EXPECT_FALSE(l.ok);
    EXPECT_TRUE(l.registros.isEmpty());
    EXPECT_TRUE(l.error.contains(Q(c.error))) << l.error.toStdString();
  }
}

TEST(LecturaImportacion, LimpiadoresYExtraccionDeClaves) {
  // The two cleaners differ in what they keep. This one leaves blanks, points and colons and drops
  // the hyphen and the slash; Suprime_Caracteres_y_Espacios drops blanks, hyphen and colon but
  // keeps the slash and the point. Both turn letters into capitals, accented ones included.
  EXPECT_EQ(Caracteres_No_Deseados(Q("ñandú-2/b")), Q("ÑANDÚ2B"));
  EXPECT_EQ(Caracteres_No_Deseados(Q("Cía. de C.V.")), Q("CÍA. DE C.V."));
  EXPECT_EQ(Caracteres_No_Deseados(Q(" a:b ")), Q(" A:B "));
  EXPECT_EQ(Suprime_Caracteres_y_Espacios(Q("1 250.5 kg")), Q("1250.5KG"));
  EXPECT_EQ(Suprime_Caracteres_y_Espacios(Q("Empresa del Norte SA")), Q("EMPRESADELNORTESA"));
  EXPECT_EQ(Suprime_Caracteres_y_Espacios(Q("ñandú-2/b:")), Q("ÑANDÚ2/B"));

  // The key ends at the first colon or blank, except that a colon in first place does not end it:
  // ":ABC" comes back whole.
  const std::vector<std::pair<const char*, const char*>> claves = {{"OMT1: incineración", "OMT1"},
                                                                   {"RP1 residuo", "RP1"},
                                                                   {"ABC", "ABC"},
                                                                   {":ABC", ":ABC"},
                                                                   {" :X", ""},
                                                                   {"", ""}};
  for (const auto& [texto, clave] : claves) EXPECT_EQ(Extrae_Clave(Q(texto)), Q(clave)) << texto;
}

Tabla Filas(std::initializer_list<QStringList> filas) {
  Tabla t;
  // Each row is copied so it can be padded with empty cells to the full width that records from a
  // file have.
  for (QStringList f : filas) {
    while (f.size() < kColumnasDatos) f << QString();
    t << f;
  }
  return t;
}

TEST(LecturaImportacion, RenglonesVaciosSeMarcanYSeQuitanSinDejarLaTablaSinRenglon) {
  Tabla datos = Filas({{"1", "", "", "", "RP1"}, {"2", "R1", "", "Emp"}, {"3"}, {"4", "R2", "", "Otra"}});
  // Row 0 counts as empty although it holds a norm key. Indexes start at 0, while the numbers in
  // column 0 start at 1.
  EXPECT_EQ(Renglones_Vacios(datos), (QList<int>{0, 2}));
  // The result gives the positions before the removal, so a caller can match them to what it had
  // on screen; the rows that stay are numbered again.
  EXPECT_EQ(Elimina_Renglones_Vacios(datos), (QList<int>{0, 2}));
  ASSERT_EQ(datos.size(), 2);
  EXPECT_EQ(datos[0].mid(0, 2), (QStringList{"1", "R1"}));
  EXPECT_EQ(datos[1].mid(0, 2), (QStringList{"2", "R2"}));

  Tabla sola = Filas({{"1"}});
  // A table's last row is kept even when it is empty, and the empty result tells the caller that
  // nothing was removed.
  EXPECT_TRUE(Elimina_Renglones_Vacios(sola).isEmpty());
  EXPECT_EQ(sola.size(), 1);
}

TEST(LecturaImportacion, DatosDelGeneradorSeCopianHaciaAbajoPorGrupo) {
  // Row 0 comes before any generator, so there is nothing to copy into it: it is marked for
  // deletion and gets no group. R1 then covers rows 1 to 3 and R2 rows 4 and 5.
  Tabla nombres = {{"1", "", "", ""}, {"2", "R1", "09", "Alfa"}, {"3", "", "", ""},
                   {"4", "", "", ""}, {"5", "R2", "15", "Beta"}, {"6", "", "", ""}};
  const QList<CeldaMarcada> pintura = Recupera_Datos_Del_Generador(nombres, 3);
  EXPECT_EQ(Celda(nombres[0], 5), QStringLiteral("Eliminar"));
  EXPECT_EQ(Celda(nombres[0], 4), QString());
  QStringList grupos, nombresCopiados;
  for (int r = 1; r < nombres.size(); ++r) {
    grupos << Celda(nombres[r], 4);
    nombresCopiados << Celda(nombres[r], 1) + QLatin1Char('/') + Celda(nombres[r], 3);
  }
  EXPECT_EQ(grupos, (QStringList{"1", "1", "1", "2", "2"}));
  EXPECT_EQ(nombresCopiados, (QStringList{"R1/Alfa", "R1/Alfa", "R1/Alfa", "R2/Beta", "R2/Beta"}));
  // Gives the first mark painted on a row, or Vacia if it has none.
  auto marcaDe = [&](int fila) {
    for (const CeldaMarcada& m : pintura)
      if (m.fila == fila) return m.marca;
    return Marca::Vacia;
  };
  EXPECT_EQ(marcaDe(0), Marca::Eliminar);
  // Neighbouring groups get different marks so that the eye can tell them apart, while rows of one
  // group share theirs.
  EXPECT_NE(marcaDe(1), marcaDe(4));
  EXPECT_EQ(marcaDe(1), marcaDe(3));
  // After the copy, the row without a generator is the one name still missing.
  EXPECT_EQ(Busca_Celdas_Vacias(nombres, 3), (QList<int>{0}));

  // The name has 29 letters, a blank and 5 more letters, 35 in all. The cut leaves the 29 letters,
  // with no blank at the end.
  Tabla largo = {{"1", "", "", QStringLiteral("A").repeated(29) + QStringLiteral(" BCDEF")}};
  Recorta_Columna_De_Nombres(largo, 3);
  EXPECT_EQ(largo[0][3], QStringLiteral("A").repeated(29));
}

}  // namespace
}  // namespace zqv::empresas43
