/*
 * Checks the layout of the workbook of table 4.3: which sheet column each grid column goes to, and
 * that a newly made format has its eight sheets with headings and no data.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/hoja/LibroXlsx.h"
#include "sections/sec4/tabla43/LibroTabla43.h"

using namespace zqv::sec4::libro43;

namespace {

TEST(LibroTabla43, LasColumnasDelGridVanALasColumnasDeLaHojaDeSuModalidad) {
  struct Caso {
    int hoja, columnaGrid, esperada;
  };
  // Up to grid column 19 the sheet column is 2 less. RET lacks the modality column, so from 21 on
  // it is 3 less, 21 to 18, while COP stays at 2 less, 21 to 19. A sheet or column outside the
  // range gives 0, which is no sheet column.
  const Caso casos[] = {
      {0, 4, 2},  {0, 7, 5},   {0, 19, 17}, {0, 20, 0}, {0, 21, 18}, {0, 24, 21},  // RET: no modality column
      {2, 4, 2},  {2, 20, 18}, {2, 21, 19}, {2, 24, 22},                           // COP: R is the modality
      {0, 3, 0},  {8, 4, 0},   {2, 25, 0},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Columna_Hoja_43(c.hoja, c.columnaGrid), c.esperada) << c.hoja << "," << c.columnaGrid;
}

TEST(LibroTabla43, ElLibroDeFormatoTieneOchoHojasConEncabezadosYSinDatos) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Formato_Secc4_3.xlsx"));
  QString error;
  ASSERT_TRUE(Crea_Formato_Tabla43(ruta, &error)) << error.toStdString();
  zqv::hoja::FallaLibro falla;
  const auto libro = zqv::hoja::LibroXlsx::Abre(ruta, &falla, &error);
  ASSERT_TRUE(libro.has_value());
  ASSERT_EQ(libro->Hojas(), 8);
  EXPECT_EQ(libro->Celda(0, kFilaTitulo43, 2), u"Recolección y transporte");
  EXPECT_EQ(libro->Celda(0, 12, 18), u"Cantidad");
  EXPECT_EQ(libro->Celda(2, 12, 18), u"Modalidad de Manejo");
  EXPECT_EQ(libro->Celda(7, 12, 22), u"No. Autorización Empresa final");
  EXPECT_EQ(libro->Celda(2, kFilaAutorizacion43, 2), u"");
  // The last used row is the one just above the data.
  for (int s = 0; s < 8; ++s) EXPECT_EQ(libro->Ultima_Fila(s), kPrimeraFilaDatos43 - 1);
}

}  // namespace
