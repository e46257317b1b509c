/*
 * Checks LibroXlsx against other programs, so that its reader and writer are not judged only by
 * each other. Outside helpers write workbooks for it to read, and openpyxl reads back what it
 * saves; the files live in a temporary directory. Other tests build the bytes themselves, to try
 * damaged input and to follow the progress reports of a large read. Sheets are numbered from 0,
 * but rows and columns from 1, so (0, 13, 3) is cell C13 of the first sheet. The helpers' paths
 * come from macros set by the build, and Python must be at /usr/bin/python3.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/hoja/LibroXlsx.h"
#include "platform/sys/Zip.h"
#include "tests/support/BombaZip.h"

using zqv::hoja::FallaLibro;
using zqv::hoja::LibroXlsx;

namespace {

// Succeeds only if the program starts, ends within 60 seconds and exits normally with code 0.
// Anything else is recorded as a test failure along with its error output, and salida is left as
// it was. The failure does not stop the test by itself, so callers that need the result wrap the
// call in ASSERT_TRUE.
bool Corre(const QString& programa, const QStringList& argumentos, QByteArray* salida = nullptr) {
  QProcess p;
  p.start(programa, argumentos);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << programa.toStdString() << ": " << p.readAllStandardError().toStdString();
    return false;
  }
  if (salida) *salida = p.readAllStandardOutput();
  return true;
}

// Always returns a workbook, because a function with a return value cannot use the ASSERT macros.
// If the file does not open, the failure is recorded and a workbook created from an empty sheet
// list stands in, so the test does not dereference an empty optional.
LibroXlsx Abre(const QString& ruta) {
  FallaLibro falla = FallaLibro::Ninguna;
  QString error;
  auto libro = LibroXlsx::Abre(ruta, &falla, &error);
  EXPECT_TRUE(libro.has_value()) << error.toStdString();
  return libro ? *libro : LibroXlsx::Nuevo({});
}

// The helper prints JSON keyed by sheet name and then by cell reference. Each cell is an array
// with the value first and whether it is bold second. The result of Corre is not checked because
// it has already recorded any failure; empty output then parses to an empty object, and the
// comparisons that follow fail without a crash.
QJsonObject Leido_Por_Openpyxl(const QString& ruta) {
  QByteArray json;
  Corre(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ZQV_LIBRO_OPENPYXL), QStringLiteral("lee"), ruta}, &json);
  return QJsonDocument::fromJson(json).object();
}

// GoogleTest builds a new fixture for each test, so each one gets its own directory, removed when
// the fixture is destroyed. File names can therefore repeat between tests.
class LibroXlsxTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }
};

TEST_F(LibroXlsxTest, LeeUnLibroEscritoPorOpenpyxl) {
  const QString ruta = Ruta(QStringLiteral("openpyxl.xlsx"));
  ASSERT_TRUE(Corre(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ZQV_LIBRO_OPENPYXL), QStringLiteral("escribe"), ruta}));
  const LibroXlsx libro = Abre(ruta);
  ASSERT_EQ(libro.Hojas(), 8);
  EXPECT_EQ(libro.Nombre_Hoja(0), u"RET");
  EXPECT_EQ(libro.Nombre_Hoja(7), u"TRA");
  EXPECT_EQ(libro.Celda(0, 4, 2), u"Recolección y transporte");
  EXPECT_EQ(libro.Celda(0, 5, 2), u"12345");  // a number typed where a text is expected
  EXPECT_EQ(libro.Celda(0, 13, 2), u"Ñandú & «cía» <b>");
  EXPECT_EQ(libro.Celda(0, 13, 3), u"12.5");
  EXPECT_EQ(libro.Celda(0, 13, 4), u"VERDADERO");
  EXPECT_EQ(libro.Celda(0, 13, 5), u"07/03/2024");
  EXPECT_EQ(libro.Celda(0, 13, 6), u"  con espacios  ");
  EXPECT_EQ(libro.Celda(0, 14, 2), u"");  // a formula nobody calculated has no value yet
  // A cell far outside the used area reads as empty text and is not an error.
  EXPECT_EQ(libro.Celda(0, 99, 99), u"");
  EXPECT_EQ(libro.Celda(0, 13, 7), u"#DIV/0!");
  using zqv::hoja::TipoCelda;
  // The type tells apart cells whose text is the same: (14, 2) and (99, 99) both read as empty,
  // but the first is a formula without a value and the second has nothing in it.
  const std::vector<std::pair<std::pair<int, int>, TipoCelda>> tipos{
      {{4, 2}, TipoCelda::Texto},  {{5, 2}, TipoCelda::Numero}, {{13, 3}, TipoCelda::Numero},
      {{13, 4}, TipoCelda::Logico}, {{13, 5}, TipoCelda::Fecha}, {{13, 7}, TipoCelda::Error},
      {{14, 2}, TipoCelda::SinCalcular}, {{99, 99}, TipoCelda::Vacia}};
  for (const auto& [celda, tipo] : tipos)
    EXPECT_EQ(libro.Tipo_Celda(0, celda.first, celda.second), tipo) << celda.first << "," << celda.second;
  EXPECT_EQ(libro.Celda(7, 20, 22), u"última");
  // The used area ends at the cell just read, row 20 and column 22, so both limits are inclusive
  // and count from 1.
  EXPECT_EQ(libro.Ultima_Fila(7), 20);
  EXPECT_EQ(libro.Ultima_Columna(7), 22);
}

TEST_F(LibroXlsxTest, LeeTextosEnLineaYValoresDeFormulaGuardadosDeLibxlsxwriter) {
  const QString ruta = Ruta(QStringLiteral("xlsxwriter.xlsx"));
  // The last argument agrees with the nine sheets expected below.
  ASSERT_TRUE(Corre(QStringLiteral(ZQV_LIBRO_XLSXWRITER), {ruta, QStringLiteral("9")}));
  const LibroXlsx libro = Abre(ruta);
  EXPECT_EQ(libro.Hojas(), 9);
  EXPECT_EQ(libro.Celda(0, 5, 2), u"AUT-01");
  EXPECT_EQ(libro.Celda(0, 13, 2), u"Piñón €");
  EXPECT_EQ(libro.Celda(0, 13, 3), u"12.5");
  EXPECT_EQ(libro.Celda(0, 13, 4), u"3");
  EXPECT_EQ(libro.Tipo_Celda(0, 13, 4), zqv::hoja::TipoCelda::Numero) << "a calculated formula is its value";
  EXPECT_EQ(libro.Celda(0, 13, 5), u"FALSO");
  EXPECT_EQ(libro.Celda(0, 14, 1), u"1e+20");
}

TEST_F(LibroXlsxTest, DistingueUnArchivoQueNoEsLibroDeUnoDanado) {
  struct Caso {
    const char* nombre;
    QByteArray datos;
    FallaLibro esperada;
  };
  // This is a well-formed zip with only a text file inside, which separates a file that is no zip
  // from a zip that is no workbook.
  std::vector<zqv::sys::EntradaZip> otro{{QStringLiteral("leame.txt"), "hola"}};
  const QByteArray libroBueno = LibroXlsx::Nuevo({QStringLiteral("A")}).Datos();
  // A zip keeps its directory at the end, so a workbook cut in half is reported as no zip at all.
  // The last case multiplies out to 103 × 40 MiB = 4120 MiB, just over 4 GiB, and must be refused
  // for its size.
  const std::vector<Caso> casos{
      {"texto", "Clave\tNombre\r\n", FallaLibro::NoEsZip},
      {"vacío", "", FallaLibro::NoEsZip},
      {"zip sin libro", zqv::sys::Escribe_Zip(otro), FallaLibro::NoEsLibro},
      {"libro cortado", libroBueno.left(libroBueno.size() / 2), FallaLibro::NoEsZip},
      {"45 KB que dicen 4 GB", zqv::pruebas::Bomba_Zip(103, 40u << 20), FallaLibro::Excede},
  };
  for (const Caso& c : casos) {
    // Both outputs are declared anew in each round, so a value left by an earlier case cannot
    // satisfy the checks.
    FallaLibro falla = FallaLibro::Ninguna;
    QString error;
    EXPECT_FALSE(LibroXlsx::Abre_Datos(c.datos, &falla, &error).has_value()) << c.nombre;
    EXPECT_EQ(falla, c.esperada) << c.nombre;
    EXPECT_FALSE(error.isEmpty()) << c.nombre;
  }
  FallaLibro falla = FallaLibro::Ninguna;
  QString error;
  // Only the call that takes a path can meet a missing file, so this failure is tested apart from
  // the cases given as bytes.
  EXPECT_FALSE(LibroXlsx::Abre(Ruta(QStringLiteral("no-existe.xlsx")), &falla, &error).has_value());
  EXPECT_EQ(falla, FallaLibro::NoAbre);
}

TEST_F(LibroXlsxTest, CeldasEscritasSeLeenAquiYEnOpenpyxlConLosEstilosDeLaPlantilla) {
  const QString plantilla = Ruta(QStringLiteral("plantilla.xlsx"));
  ASSERT_TRUE(Corre(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ZQV_LIBRO_OPENPYXL), QStringLiteral("escribe"), plantilla}));
  LibroXlsx libro = Abre(plantilla);
  libro.Fija_Texto(0, 4, 2, QStringLiteral("Acopio"));          // styled bold in the template
  libro.Fija_Texto(0, 13, 3, QStringLiteral("O:\"aceite\" <&>"));  // replaces a number
  // Sheet 2 is COP, and column 19 is S, so openpyxl is asked for S13 further down.
  libro.Fija_Numero(2, 13, 19, 250.75);                          // a sheet without rows
  libro.Fija_Texto(2, 12, 2, QStringLiteral("antes"));           // a row above one written before
  libro.Fija_Texto(0, 13, 6, QString());                         // emptied
  const QString salida = Ruta(QStringLiteral("salida.xlsx"));
  QString error;
  ASSERT_TRUE(libro.Guarda(salida, &error)) << error.toStdString();

  // The saved file is read twice, here and by openpyxl. A mistake shared by our reader and writer
  // would pass the first check but not the second.
  const LibroXlsx nuestro = Abre(salida);
  EXPECT_EQ(nuestro.Celda(0, 4, 2), u"Acopio");
  EXPECT_EQ(nuestro.Celda(0, 13, 3), u"O:\"aceite\" <&>");
  EXPECT_EQ(nuestro.Celda(0, 13, 2), u"Ñandú & «cía» <b>");  // untouched cell of a written row
  EXPECT_EQ(nuestro.Celda(0, 13, 6), u"");
  EXPECT_EQ(nuestro.Celda(2, 13, 19), u"250.75");
  EXPECT_EQ(nuestro.Celda(2, 12, 2), u"antes");

  const QJsonObject suyo = Leido_Por_Openpyxl(salida);
  const QJsonObject ret = suyo.value(u"RET").toObject();
  EXPECT_EQ(ret.value(u"B4").toArray().at(0).toString(), u"Acopio");
  EXPECT_TRUE(ret.value(u"B4").toArray().at(1).toBool()) << "the template's bold style is kept";
  EXPECT_EQ(ret.value(u"C13").toArray().at(0).toString(), u"O:\"aceite\" <&>");
  // F13 is the cell emptied above. openpyxl must not report it at all, while our own reader gives
  // empty text for it.
  EXPECT_FALSE(ret.contains(u"F13"));
  EXPECT_EQ(suyo.value(u"COP").toObject().value(u"S13").toArray().at(0).toDouble(), 250.75);
  EXPECT_EQ(suyo.value(u"COP").toObject().value(u"B12").toArray().at(0).toString(), u"antes");
}

TEST_F(LibroXlsxTest, LaLecturaDeMuchosTextosCompartidosDiceCuantoLleva) {
  // Some 12 MB of shared strings, the last of them used by the only cell.
  constexpr int kTextos = 200000;
  // Each entry takes at most 58 bytes, so 200000 of them come to about 11.6 million.
  QByteArray compartidos = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
  for (int i = 0; i < kTextos; ++i)
    compartidos += "<si><t>Texto compartido " + QByteArray::number(i) + " de un libro grande</t></si>";
  compartidos += "</sst>";
  // The trailing slash lets the relationship types be appended directly. The workbook's namespace
  // is the same address without it, hence the chopped(1) below.
  const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  // The smallest package that leads to the cell: the root relationships name the workbook, whose
  // own relationships name the sheet and the shared strings. There is no content types part, so
  // the reader has to find everything through the relationships.
  const std::vector<zqv::sys::EntradaZip> partes{
      {QStringLiteral("_rels/.rels"),
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
       "Id=\"rId1\" Type=\"" +
           rel + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
      {QStringLiteral("xl/workbook.xml"),
       "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" +
           rel.chopped(1) + "\"><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {QStringLiteral("xl/_rels/workbook.xml.rels"),
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" +
           rel +
           "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
           "<Relationship Id=\"rId2\" Type=\"" +
           rel + "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
      {QStringLiteral("xl/sharedStrings.xml"), compartidos},
      {QStringLiteral("xl/worksheets/sheet1.xml"),
       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row "
       "r=\"1\">"
       "<c r=\"A1\" t=\"s\"><v>" +
           QByteArray::number(kTextos - 1) + "</v></c></row></sheetData></worksheet>"},
  };
  const QString ruta = Ruta(QStringLiteral("textos.xlsx"));
  {
    // The inner block closes the file before it is opened for reading; otherwise part of the data
    // could still be in the write buffer.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zqv::sys::Escribe_Zip(partes));
  }
  std::vector<int> avance;
  FallaLibro falla = FallaLibro::Ninguna;
  QString error;
  const auto libro =
      LibroXlsx::Abre(ruta, &falla, &error, [&](int porcentaje) { avance.push_back(porcentaje); });
  ASSERT_TRUE(libro) << error.toStdString();
  // Shared strings are indexed from 0, so the cell's 199999 is the last of them, and the right
  // text appears only if the whole table was read.
  EXPECT_EQ(libro->Celda(0, 1, 1), QStringLiteral("Texto compartido %1 de un libro grande").arg(kTextos - 1));
  // Told from the start to the end, by steps of a few percent at most, never going back.
  ASSERT_FALSE(avance.empty());
  EXPECT_EQ(avance.front(), 0);
  EXPECT_EQ(avance.back(), 100);
  // Going from 0 to 100 in steps of at most 5 takes at least 21 reports. The strict comparison
  // also rules out sending the same percentage twice.
  for (size_t i = 1; i < avance.size(); ++i) {
    EXPECT_GT(avance[i], avance[i - 1]);
    EXPECT_LE(avance[i] - avance[i - 1], 5) << "a long stretch without news at " << avance[i - 1] << " %";
  }
}

TEST_F(LibroXlsxTest, UnLibroNuevoAbreEnOpenpyxl) {
  LibroXlsx libro = LibroXlsx::Nuevo({QStringLiteral("Uno"), QStringLiteral("Dos")});
  // The text goes to the second sheet, Dos, in cell A1. The final 1 is the style, which openpyxl
  // must report as bold.
  libro.Fija_Texto(1, 1, 1, QStringLiteral("Título"), 1);
  libro.Fija_Ancho_Columna(1, 1, 30);
  const QString ruta = Ruta(QStringLiteral("nuevo.xlsx"));
  // The error text is optional, and a caller that does not want it may pass null.
  ASSERT_TRUE(libro.Guarda(ruta, nullptr));
  const QJsonObject suyo = Leido_Por_Openpyxl(ruta);
  // QJsonObject returns its keys sorted, so Dos comes before Uno here whatever the order of the
  // sheets in the workbook.
  EXPECT_EQ(suyo.keys(), (QStringList{QStringLiteral("Dos"), QStringLiteral("Uno")}));
  EXPECT_EQ(suyo.value(u"Dos").toObject().value(u"A1").toArray().at(0).toString(), u"Título");
  EXPECT_TRUE(suyo.value(u"Dos").toObject().value(u"A1").toArray().at(1).toBool());
}

}  // namespace
