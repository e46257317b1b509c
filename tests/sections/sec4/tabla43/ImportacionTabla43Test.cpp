/*
 * Follows the import of a workbook into table 4.3 from end to end. A Python script writes the
 * workbooks; they are read into rows of text, validated, kept in a temporary copy, and finally
 * written to the database and exported. The reading tests need only a temporary directory, while
 * the others run on the database of their fixture. Validation rewrites the rows it is given,
 * normalising texts and putting the error count in column 1, so the later steps work on its output
 * and not on what was read. The last test chains all the steps and reads its own export back.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/db/Esquema.h"
#include "platform/hoja/LibroXlsx.h"
#include "sections/sec4/tabla43/ImportacionTabla43.h"
#include "sections/sec4/tabla43/LibroTabla43.h"
#include "tests/core/BaseAbierta.h"

using namespace zqv::sec4::libro43;

namespace {

// `modo`: a number of sheets for the complete fixture, or "especiales" / "error".
QString Libro_Openpyxl(const QTemporaryDir& dir, const QString& modo) {
  // The mode is part of the file name, so a test can build several different workbooks in one
  // directory without one overwriting another.
  const QString ruta = dir.filePath(QStringLiteral("libro-%1.xlsx").arg(modo));
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ZQV_LIBRO43_OPENPYXL), ruta, modo});
  // The wait also fails when the process could not start, so a missing interpreter shows up here
  // and not as a puzzling read error later. It is an EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
  return ruta;
}
// Eight is the number the reader needs: with 7 it answers PocasHojas, and with 9 it still returns
// the same count of rows.
QString Libro_Openpyxl(const QTemporaryDir& dir, int hojas = 8) { return Libro_Openpyxl(dir, QString::number(hojas)); }

QByteArray Huella(const QString& ruta) {
  QFile f(ruta);
  f.open(QIODevice::ReadOnly);
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Cells that are not named keep their default text, so a test lists just the columns it cares
// about. The numbers index the row directly and must lie within it.
FilaImportada Fila(std::initializer_list<std::pair<int, const char*>> celdas) {
  FilaImportada f;
  for (const auto& [c, t] : celdas) f[size_t(c)] = QString::fromUtf8(t);
  return f;
}

// A row that passes every rule, to be spoiled one cell at a time.
FilaImportada Fila_Buena(const char* modalidad = "COP") {
  // Columns 5 and 6 may stay empty because a generator in column 4 is enough, and 23 and 24
  // because a row without a final company is accepted. The unit is already in its normal form,
  // while the mark x becomes X when validated.
  return Fila({{0, "1"}, {2, modalidad}, {3, "AUT"}, {4, "NRG"}, {7, "A1"}, {8, "x"}, {18, "Trans"}, {19, "T-1"},
               {20, "RE1"}, {21, "12.5"}, {22, "kg"}});
}

TEST(ImportacionTabla43, LeeLasOchoHojasSinTocarElArchivoDelUsuario) {
  QTemporaryDir dir;
  const QString ruta = Libro_Openpyxl(dir);
  const QByteArray antes = Huella(ruta);
  std::vector<FilaImportada> filas;
  QString detalle;
  ASSERT_EQ(Lee_Libro_43(ruta, &filas, &detalle), LecturaLibro::Leido) << detalle.toStdString();
  EXPECT_EQ(Huella(ruta), antes) << "the duplicate is dropped in memory, not in the workbook";

  // RET: 13, its duplicate 14 dropped, 15, the A-only row 16; 18 lies past the empty row 17.
  // ACO ("0") and DIF (empty) give nothing; COP one row; INC stops at its empty row 13.
  ASSERT_EQ(filas.size(), 4u);
  // The number in column 0 runs on across the sheets: the COP row is 4 although it is the first of
  // its own sheet, since RET gave three.
  for (size_t i = 0; i < filas.size(); ++i) EXPECT_EQ(filas[i][0], QString::number(i + 1));
  EXPECT_EQ(filas[0][2], u"RET");
  EXPECT_EQ(filas[0][3], u"900100");  // a number where a text was expected
  // Reading does not normalise, so the key is still in lower case here and the unit below is still
  // KG. Validation is what turns them into O:"aceite usado" and kg.
  EXPECT_EQ(filas[0][7], u"o: aceite usado");
  EXPECT_EQ(filas[0][20], u"");       // RET has no management column: R is the quantity
  EXPECT_EQ(filas[0][21], u"12.5");
  EXPECT_EQ(filas[0][22], u"KG");
  EXPECT_EQ(filas[0][24], u"F-1");
  EXPECT_EQ(filas[1][4], u"NRG-2");
  // A value in column A alone keeps a row from being the empty one that ends the sheet, so it is
  // returned with its modality and blank data.
  EXPECT_EQ(filas[2][4], u"");        // the row with a value in column A only
  EXPECT_EQ(filas[2][2], u"RET");
  EXPECT_EQ(filas[3][2], u"COP");
  EXPECT_EQ(filas[3][3], u"AUT-COP");
  // A COP sheet does have the modality column, so its quantity lies one sheet column further right
  // than in RET: S instead of R.
  EXPECT_EQ(filas[3][20], u"omt1: lodos, re3");
  EXPECT_EQ(filas[3][21], u"1.5");
}

TEST(ImportacionTabla43, RechazaLibrosDeFormaIncorrecta) {
  QTemporaryDir dir;
  std::vector<FilaImportada> filas;
  QString detalle;
  const QString siete = Libro_Openpyxl(dir, 7);
  const QByteArray antes = Huella(siete);
  EXPECT_EQ(Lee_Libro_43(siete, &filas, &detalle), LecturaLibro::PocasHojas);
  EXPECT_EQ(Huella(siete), antes);
  EXPECT_TRUE(filas.empty());
  // More than eight sheets are no reason to refuse: the extra one adds no row, and the count stays
  // at 4.
  EXPECT_EQ(Lee_Libro_43(Libro_Openpyxl(dir, 9), &filas, &detalle), LecturaLibro::Leido);
  EXPECT_EQ(filas.size(), 4u);

  // Plain text under an .xlsx name gives NoReconocido, while a path with no file gives Fallo, so a
  // caller can tell the two cases apart.
  const QString texto = dir.filePath(QStringLiteral("texto.xlsx"));
  QFile f(texto);
  f.open(QIODevice::WriteOnly);
  f.write("Clave\tResiduo\r\n");
  // Closing flushes the buffered text; without it the reader could find an empty file.
  f.close();
  EXPECT_EQ(Lee_Libro_43(texto, &filas, &detalle), LecturaLibro::NoReconocido);
  EXPECT_EQ(Lee_Libro_43(dir.filePath(QStringLiteral("falta.xlsx")), &filas, &detalle), LecturaLibro::Fallo);
}

TEST(ImportacionTabla43, LeeCadaCeldaSegunSuTipoYSeDetieneEnUnValorDeError) {
  QTemporaryDir dir;
  std::vector<FilaImportada> filas;
  CeldasRechazadas rechazadas;
  QString detalle;
  ASSERT_EQ(Lee_Libro_43(Libro_Openpyxl(dir, QStringLiteral("especiales")), &filas, &detalle, &rechazadas),
            LecturaLibro::Leido)
      << detalle.toStdString();
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(filas[0][18].size(), 400) << "read whole: the validation refuses it";
  // The day comes first, as 17 cannot be a month. The text alone would pass as a generator number,
  // which is why the cell is also listed as refused below.
  EXPECT_EQ(filas[1][4], u"17/05/2024");
  // A logical value is read according to its column: in a mark column it is X or nothing and is
  // accepted, but in column 23 it becomes the word VERDADERO and is refused.
  EXPECT_EQ(filas[2][8], u"X") << "TRUE in a mark column is the mark";
  EXPECT_EQ(filas[2][9], u"") << "FALSE in a mark column is no mark";
  EXPECT_EQ(filas[2][23], u"VERDADERO");
  // QString::number would by default write this value as 1e-05, a form that validation refuses in
  // the quantity column.
  EXPECT_EQ(filas[2][21], u"0.00001") << "a number cell in plain figures, as the grids show it";
  EXPECT_EQ(filas[3][21], u"") << "a formula nobody calculated has no value to show";
  EXPECT_EQ(filas[3][4], u"NRG-4") << "and does not end the sheet";
  // Each pair is a row index, counted from 0 over the whole result, and a column. The name of 400
  // characters is not among them, because its length is left to validation.
  EXPECT_EQ(rechazadas, (CeldasRechazadas{{1, 4}, {2, 23}, {3, 21}}));

  // A row is put in first so that the emptiness checked below shows that a failed read clears what
  // the caller passed. The set of refusals likewise still holds the three pairs from the read
  // above.
  filas.assign(1, FilaImportada{});
  EXPECT_EQ(Lee_Libro_43(Libro_Openpyxl(dir, QStringLiteral("error")), &filas, &detalle, &rechazadas),
            LecturaLibro::ValorError);
  EXPECT_TRUE(filas.empty());
  EXPECT_TRUE(rechazadas.empty());
  // S is sheet column 19, where a COP sheet has its quantity, so the message speaks in coordinates
  // of the sheet and not of grid column 21.
  EXPECT_TRUE(detalle.contains(QStringLiteral("S14")) && detalle.contains(QStringLiteral("\"COP\"")) &&
              detalle.contains(QStringLiteral("#DIV/0!")))
      << detalle.toStdString();
}

TEST(ImportacionTabla43, LasHojasSeHallanPorSuNombreYSoloEntreLasHojasDeCalculo) {
  QTemporaryDir dir;
  std::vector<FilaImportada> completo;
  QString detalle;
  ASSERT_EQ(Lee_Libro_43(Libro_Openpyxl(dir), &completo, &detalle), LecturaLibro::Leido);
  // A sheet of instructions or a chart in front of the modality sheets takes no modality's place.
  for (const char* delante : {"instrucciones", "grafica"}) {
    std::vector<FilaImportada> filas;
    ASSERT_EQ(Lee_Libro_43(Libro_Openpyxl(dir, QString::fromLatin1(delante)), &filas, &detalle),
              LecturaLibro::Leido)
        << delante << ": " << detalle.toStdString();
    // Whole rows are compared, including the modality in column 2. If sheets were taken by
    // position, the one in front would push each modality one place along and the rows would
    // differ.
    EXPECT_EQ(filas, completo) << delante;
  }
  // Sheets named otherwise than the format names them are refused, naming what is there.
  std::vector<FilaImportada> filas{FilaImportada{}};
  ASSERT_EQ(Lee_Libro_43(Libro_Openpyxl(dir, QStringLiteral("renombradas")), &filas, &detalle),
            LecturaLibro::SinHojasModalidad);
  EXPECT_TRUE(filas.empty());
  // The fragments pin the start and the end of both lists in the message, the modalities without a
  // sheet and the sheets found, and leave the middle open.
  for (const char* parte : {"no tiene hoja para \"RET\", \"ACO\"", "\"TRA\". Sus hojas se llaman \"Hoja1\"",
                            "\"Hoja8\"; cada modalidad"})
    EXPECT_TRUE(detalle.contains(QString::fromUtf8(parte))) << parte << " in " << detalle.toStdString();
}

class ValidacionTabla43 : public zqv::pruebas::BaseAbierta {};

TEST_F(ValidacionTabla43, LasCeldasRechazadasSeGuardanConSusRenglonesTemporales) {
  std::vector<FilaImportada> filas{Fila_Buena(), Fila_Buena(), Fila_Buena()};
  const CeldasRechazadas rechazadas{{0, 4}, {0, 18}, {2, 3}};
  // A database made before the staging rows kept their refusals gets the column on first use.
  Base().TableDefs()[QStringLiteral("MANRP_TEMPORAL")].Fields().Delete(QStringLiteral("manr_temp_rech"));
  // Starts with a made-up pair, so that the empty set afterwards proves the reader clears it even
  // when no rows are stored.
  CeldasRechazadas leidas{{9, 9}};
  EXPECT_TRUE(Lee_Temporal_43(Base(), QStringLiteral("abcdef0015"), &leidas).empty());
  EXPECT_TRUE(leidas.empty());
  Guarda_Temporal_43(Base(), QStringLiteral("abcdef0015"), filas, &rechazadas);
  ASSERT_EQ(Lee_Temporal_43(Base(), QStringLiteral("abcdef0015"), &leidas).size(), 3u);
  EXPECT_EQ(leidas, rechazadas);
  // Three refused cells give three errors, and the refusal of column 4, the only generator of row
  // 0, adds the fourth.
  EXPECT_EQ(Valida_Filas_43(Base(), filas, &leidas).total, 4)
      << "still refused: the date also leaves no generator";
  // Saving without a set of refusals stores none, so the new copy does not inherit those of the
  // one it replaces.
  Guarda_Temporal_43(Base(), QStringLiteral("abcdef0015"), filas);
  Lee_Temporal_43(Base(), QStringLiteral("abcdef0015"), &leidas);
  EXPECT_TRUE(leidas.empty());
}

TEST_F(ValidacionTabla43, UnaCeldaRechazadaFallaContengaLoQueContenga) {
  std::vector<FilaImportada> filas{Fila_Buena(), Fila_Buena()};
  const CeldasRechazadas rechazadas{{0, 4}, {1, 21}};
  const Validacion v = Valida_Filas_43(Base(), filas, &rechazadas);
  // The 12.5 in column 21 of the second row is a valid quantity by its text, so its single error
  // can only come from the set of refusals.
  EXPECT_EQ(v.errores, (std::vector<int>{2, 1})) << "a refused generator number leaves the row without one";
  EXPECT_TRUE(v.marcadas[0][4]);
  EXPECT_TRUE(v.marcadas[1][21]);
  EXPECT_EQ(Valida_Filas_43(Base(), filas).total, 0) << "the same texts pass once the user changed them";
}

TEST_F(ValidacionTabla43, CadaReglaDeColumnaCuentaUnErrorYMarcaSusCeldas) {
  // Each case changes some cells of a good row and gives the expected errors, the marked columns
  // and some texts after normalising. The number of marks is compared as well, so marcadas has to
  // list every marked column.
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, const char*>> cambios;
    int errores;
    std::vector<int> marcadas;
    std::vector<std::pair<int, const char*>> despues;
  };
  // The shipped database stores these texts in columns of 255 characters.
  const std::string n255(255, 'n'), n256(256, 'n'), n400(400, 'n');
  // This letter takes two bytes in UTF-8, so 255 of them make 510 bytes and still have to fit: the
  // limit counts characters. The cases keep only the pointers from c_str(), so these strings must
  // stay alive and unchanged while casos is in use.
  std::string enes;
  for (int i = 0; i < 255; ++i) enes += "\u00f1";
  // With the key in front this has 259 characters, and the description alone has 256, so it is too
  // long whichever of the two is measured.
  const std::string otro256 = "O: " + n256;
  // Grows from 3 characters by 4 at a time, and 3 + 99 * 4 is exactly 399. It repeats the key that
  // the good row passes with.
  std::string lista = "RE1";
  while (lista.size() < 399) lista += ",RE1";
  // Errors count broken rules and not cells: a row without marks has 1 error and nine marked
  // cells, 8 to 16, while three separate failing cells give 3. The largest quantity is fixed from
  // both sides, as 999999999999999 passes and one more fails. A comma is accepted only as a
  // thousands separator, so 1,250.5 becomes 1250.5 but 1,5 is refused.
  const std::vector<Caso> casos{
      {"clean", {}, 0, {}, {{8, "X"}, {22, "kg"}}},
      {"transporter name of 400", {{18, n400.c_str()}}, 1, {18}, {}},
      {"255 characters fit", {{18, n255.c_str()}, {23, enes.c_str()}, {24, "F"}}, 0, {}, {}},
      {"generator number of 256", {{4, n256.c_str()}}, 1, {4}, {}},
      {"authorisation of 400", {{3, n400.c_str()}}, 1, {3}, {}},
      {"waste description of 256", {{7, otro256.c_str()}}, 1, {7}, {}},
      {"modality list of 399", {{20, lista.c_str()}}, 1, {20}, {}},
      {"apostrophes and spaces", {{18, "  Reciclado l'ote  "}}, 0, {}, {{18, "Reciclado lote"}}},
      {"lower-case modality", {{2, "ret"}}, 1, {2}, {{20, "RE1"}}},  // not RET: its list stays
      {"marks", {{8, ""}, {9, "si"}, {16, "1"}, {17, "m"}}, 0, {}, {{9, "X"}, {16, "X"}, {17, "X"}}},
      {"no mark", {{8, ""}}, 1, {8, 9, 10, 11, 12, 13, 14, 15, 16}, {}},
      {"NRA alone", {{4, ""}, {5, "NRA"}}, 0, {}, {}},
      {"no generator", {{4, ""}}, 1, {4, 5, 6}, {}},
      {"final name only", {{23, "Final"}}, 1, {23, 24}, {}},
      {"both final", {{23, "Final"}, {24, "F-1"}}, 0, {}, {}},
      {"units", {{22, "Kilos"}}, 0, {}, {{22, "kg"}}},
      {"unit 3", {{22, "3"}}, 0, {}, {{22, "ton"}}},
      {"unit T", {{22, "Toneladas"}}, 0, {}, {{22, "ton"}}},
      {"unit lb", {{22, "lb"}}, 1, {22}, {}},
      {"unit empty", {{22, ""}}, 1, {22}, {}},
      {"quantity 0", {{21, "0"}}, 1, {21}, {}},
      {"quantity negative", {{21, "-3"}}, 1, {21}, {}},
      {"quantity text", {{21, "abc"}}, 1, {21}, {}},
      // A quantity the stored column and the report could only carry as another number.
      {"quantity inf", {{21, "inf"}}, 1, {21}, {}},
      {"quantity nan", {{21, "nan"}}, 1, {21}, {}},
      {"quantity 1e308", {{21, "1e308"}}, 1, {21}, {}},
      {"quantity past fifteen figures", {{21, "1000000000000000"}}, 1, {21}, {}},
      {"quantity of fifteen figures", {{21, "999999999999999"}}, 0, {}, {}},
      // What a typed quantity cell accepts and refuses, shown as the grids show a number.
      {"quantity in exponent form", {{21, "1.5E-3"}}, 1, {21}, {}},
      {"quantity 1e-05", {{21, "1e-05"}}, 1, {21}, {}},
      {"quantity with thousands", {{21, "1,250.5"}}, 0, {}, {{21, "1250.5"}}},
      {"quantity with a decimal comma", {{21, "1,5"}}, 1, {21}, {}},
      {"quantity in blanks", {{21, " 7 "}}, 0, {}, {{21, "7"}}},
      {"quantity with trailing zeros", {{21, "0.000010"}}, 0, {}, {{21, "0.00001"}}},
      {"quantity 12abc", {{21, "12abc"}}, 1, {21}, {}},
      {"quantity empty", {{21, ""}}, 1, {21}, {}},
      {"unit 2.0", {{22, "2.0"}}, 0, {}, {{22, "kg"}}},
      {"unit 2e0", {{22, "2e0"}}, 1, {22}, {}},
      {"ACO list emptied", {{2, "ACO"}, {20, "RE1, CP2"}}, 0, {}, {{20, ""}}},
      {"list with descriptions", {{20, "omt1: lodos, re3"}}, 1, {20}, {{20, "OMT1:\"lodos\",RE3:\"\""}}},
      {"list with unknown key", {{20, "re1, zz9"}}, 1, {20}, {{20, "re1, zz9"}}},
      {"waste with description", {{7, "o: aceite 'usado'"}}, 0, {}, {{7, "O:\"aceite usado\""}}},
      {"waste O alone", {{7, "O"}}, 1, {7}, {{7, "O:\"\""}}},
      {"unknown waste", {{7, "zz"}}, 1, {7}, {{7, "zz"}}},
      {"three failing cells", {{3, ""}, {18, ""}, {19, ""}}, 3, {3, 18, 19}, {{1, "3"}}},
  };
  for (const Caso& c : casos) {
    std::vector<FilaImportada> filas{Fila_Buena()};
    for (const auto& [col, t] : c.cambios) filas[0][size_t(col)] = QString::fromUtf8(t);
    const Validacion v = Valida_Filas_43(Base(), filas);
    EXPECT_EQ(v.errores[0], c.errores) << c.nombre;
    // The count is given twice, in the result and as text in column 1 of the row itself.
    EXPECT_EQ(filas[0][1], QString::number(c.errores)) << c.nombre;
    for (int col : c.marcadas) EXPECT_TRUE(v.marcadas[0][size_t(col)]) << c.nombre << " col " << col;
    // Counting the marks catches cells marked in excess, which the check of the expected columns
    // would let through.
    int marcadas = 0;
    for (bool m : v.marcadas[0]) marcadas += m;
    EXPECT_EQ(marcadas, int(c.marcadas.size())) << c.nombre;
    for (const auto& [col, t] : c.despues) EXPECT_EQ(filas[0][size_t(col)], QString::fromUtf8(t)) << c.nombre;
    // Validating again changes nothing.
    const FilaImportada una = filas[0];
    // The form validates the same rows again and again, so a normalised text must stay as it is:
    // O:"aceite usado" must not gain a second pair of quotes.
    Valida_Filas_43(Base(), filas);
    EXPECT_EQ(filas[0], una) << c.nombre;
  }
}

TEST_F(ValidacionTabla43, LaCopiaTemporalSeReemplazaEnteraYSeReleeEnOrden) {
  FilaImportada a = Fila_Buena(), b = Fila_Buena("RET");
  // The row numbered 2 is passed first and the one numbered 1 second, so getting RET first shows
  // that reading orders by column 0 and not by insertion.
  a[0] = QStringLiteral("2");
  b[0] = QStringLiteral("1");
  a[18] = QStringLiteral("O'Brien");
  // Three rows are stored before the two that replace them, so a save that only added or overwrote
  // by number would leave more than 2. The other key in between must keep its row.
  Guarda_Temporal_43(Base(), QStringLiteral("abcdef0015"), {Fila_Buena(), Fila_Buena(), Fila_Buena()});
  Guarda_Temporal_43(Base(), QStringLiteral("otro000001"), {Fila_Buena()});
  Guarda_Temporal_43(Base(), QStringLiteral("abcdef0015"), {a, b});
  const auto leidas = Lee_Temporal_43(Base(), QStringLiteral("abcdef0015"));
  ASSERT_EQ(leidas.size(), 2u);
  EXPECT_EQ(leidas[0][2], u"RET");
  EXPECT_EQ(leidas[1][18], u"OBrien");
  EXPECT_EQ(leidas[1][5], u"");
  // The temporary copy stores an empty cell as an empty text, whereas the final table below holds
  // NULL for one.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP_TEMPORAL WHERE manr_temp_nra IS NULL")), 0);
  EXPECT_EQ(Lee_Temporal_43(Base(), QStringLiteral("otro000001")).size(), 1u);
}

TEST_F(ValidacionTabla43, ElGuardadoFinalNumeraCadaModalidadYExportaLoQueSeReimportaIgual) {
  QTemporaryDir dir;
  std::vector<FilaImportada> filas;
  QString detalle;
  ASSERT_EQ(Lee_Libro_43(Libro_Openpyxl(dir), &filas, &detalle), LecturaLibro::Leido);
  // Leaves two RET rows at indices 0 and 1 and the COP row at 2.
  filas.erase(filas.begin() + 2);  // the A-only row cannot pass
  filas[1][7] = QStringLiteral("A1");
  // The number and the name of the final company are filled in together, since a name without a
  // number fails.
  filas[1][24] = QStringLiteral("F-2");
  filas[1][23] = QStringLiteral("Final 2");
  // The list as read, with RE3 lacking a description, fails validation; RE1 passes without one.
  filas[2][20] = QStringLiteral("OMT1: lodos, RE1");
  // Besides checking, this puts the rows in their normal form, which is what the export is
  // compared with at the end.
  ASSERT_EQ(Valida_Filas_43(Base(), filas).total, 0);
  // The workbook has no TRA rows, so this one disappears only if the save replaces the whole
  // table.
  Inserta(QStringLiteral("INSERT INTO EMPMANRP (empr_clve_sis, empr_moma, empr_naut) VALUES ('abcdef0015', 'TRA', 'viejo')"), {});
  Guarda_Temporal_43(Base(), QStringLiteral("abcdef0015"), filas);

  const QString formato = dir.filePath(QStringLiteral("Formato_Secc4_3.xlsx"));
  ASSERT_TRUE(Crea_Formato_Tabla43(formato, &detalle));
  zqv::hoja::FallaLibro falla;
  auto libro = zqv::hoja::LibroXlsx::Abre(formato, &falla, &detalle);
  ASSERT_TRUE(libro);
  {
    // The transaction encloses the write and ends with the block, before the counts below are
    // taken.
    zqv::db::Transaccion t(Base());
    Escribe_Tabla43_Importada(Base(), QStringLiteral("abcdef0015"), filas, *libro);
    t.Commit();
  }
  // One row for each modality imported, RET and COP.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM EMPMANRP WHERE empr_clve_sis = 'abcdef0015'")), 2);
  // Numbering starts again at 1 in each modality, so the two RET rows reach 2 and the COP row has
  // 1.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT MAX(manr_clve) FROM MANRP WHERE manr_empr_moma = 'RET'")), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT manr_clve FROM MANRP WHERE manr_empr_moma = 'COP'")), 1);
  // The waste O:"aceite usado" is split into its key and its description, and kg is stored as the
  // code 2.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP WHERE manr_id_rp = 'O' AND manr_otro_res = 'aceite usado' "
                                  "AND manr_unid = '2' AND manr_cant = 12.5 AND manr_moda IS NULL")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP WHERE manr_id_rp = 'A1' AND manr_otro_res IS NULL "
                                  "AND manr_unid = '3' AND manr_nra IS NULL")), 1);
  // The final write also empties the temporary copy.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP_TEMPORAL")), 0);

  const QString exportado = dir.filePath(QStringLiteral("exportado.xlsx"));
  ASSERT_TRUE(libro->Guarda(exportado, &detalle));
  std::vector<FilaImportada> otraVez;
  ASSERT_EQ(Lee_Libro_43(exportado, &otraVez, &detalle), LecturaLibro::Leido);
  ASSERT_EQ(otraVez.size(), filas.size());
  // The comparison starts at column 2 because column 0 is the running number and column 1 the
  // error count that validation wrote.
  for (size_t i = 0; i < filas.size(); ++i)
    for (int c = 2; c < kColumnasImportacion; ++c)
      EXPECT_EQ(otraVez[i][size_t(c)], filas[i][size_t(c)]) << i << "," << c;
}

}  // namespace
