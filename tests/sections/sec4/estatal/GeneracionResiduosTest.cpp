#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "sections/sec4/estatal/GeneracionResiduos.h"
#include "sections/sec4/estatal/MovimientosResiduo.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/Espera.h"
#include "tests/support/OtroPrograma.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4::estatal {
namespace {

using core::G;
using pruebas::Q;

class GeneracionResiduosTest : public pruebas::BaseAbierta {
 protected:
  QString R() { return G().gsReporte[0]; }
  // A complete grid row of waste `clave` with the movement types given.
  QStringList Renglon(int clave, const QString& area = "PR", const QString& t1 = {}, const QString& t2 = {},
                      const QString& t3 = {}) {
    QStringList f;
    for (int c = 0; c < kColumnasGeneracion; ++c) f << QString();
    f[kColClave] = QString::number(clave);
    f[kColArea] = area;
    f[kColTipo] = "RSU";
    f[kColResiduo] = "RES-01";
    f[kColCantidad] = "12.5";
    f[kColUnidad] = "kg";
    f[kColAlmacen] = "CT";
    f[kColTiempo] = "";
    f[Columna_Tipo_Movimiento(1)] = t1;
    f[Columna_Tipo_Movimiento(2)] = t2;
    f[Columna_Tipo_Movimiento(3)] = t3;
    return f;
  }
  void Movimientos(int clave, QList<std::pair<int, const char*>> tipos) {
    for (auto [n, tipo] : tipos) {
      Inserta(
          "INSERT INTO TRANRESOLUR (trars_clve_sis, trars_clve_gmrs, trars_clve, trars_frec) VALUES (?, ?, "
          "?, 'D')",
          {R(), clave, n});
      Inserta(
          "INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, desrs_tipoDestino, "
          "desrs_momadf) VALUES (?, ?, ?, ?, 'RS')",
          {R(), clave, n, Q(tipo)});
    }
  }
  int Transportes(int clave) {
    return Cuenta("SELECT COUNT(*) FROM TRANRESOLUR WHERE trars_clve_sis = ? AND trars_clve_gmrs = ?",
                  {R(), clave});
  }
  int Destinos(int clave) {
    return Cuenta("SELECT COUNT(*) FROM DESTRESOLUR WHERE desrs_clve_sis = ? AND desrs_clve_gmrs = ?",
                  {R(), clave});
  }
  QVariant Valor(const QString& columna, int clave) {
    auto rs = Base().OpenRecordset(
        "SELECT " + columna + " FROM GEMARESOLUR WHERE gmrs_clve_sis = ? AND gmrs_clve = ?", {R(), clave},
        db::dbOpenSnapshot);
    return rs.Eof() ? QVariant(QStringLiteral("<sin renglón>")) : rs.Fields(0).Value();
  }
};

TEST_F(GeneracionResiduosTest, GuardaDivideCodigosYRelee) {
  QString tmp, aux;
  Guarda_Renglon_Generacion(Base(), R(), Renglon(3, "PR,OA: Taller"), tmp, aux);
  EXPECT_EQ(Valor("gmrs_area", 3).toString(), "PR,OA");
  EXPECT_EQ(Valor("gmrs_otra_area", 3).toString(), "Taller");
  EXPECT_TRUE(Valor("gmrs_otro_resi", 3).isNull());
  EXPECT_DOUBLE_EQ(Valor("gmrs_cant", 3).toDouble(), 12.5);
  EXPECT_EQ(Valor("gmrs_unid", 3).toString(), "2");
  EXPECT_TRUE(Valor("gmrs_tmax", 3).isNull());

  Movimientos(3, {{1, "AC"}});
  const QList<QStringList> filas = Lee_Generacion(Base(), R());
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0][kColClave], "3");
  EXPECT_EQ(filas[0][kColArea], "PR,OA:Taller");
  EXPECT_EQ(filas[0][kColCantidad], "12.5");
  EXPECT_EQ(filas[0][kColUnidad], "kg");
  EXPECT_EQ(filas[0][Columna_Tipo_Movimiento(1)], "Acopio");
  EXPECT_EQ(filas[0][Columna_Tipo_Movimiento(2)], "");
}

// A stored movement goes only with a type the grid showed and the user took away: an emptied
// type removes its movement and the later ones; a type that reloads empty because only the
// transport is stored yet removes nothing, however often the row is saved again.
TEST_F(GeneracionResiduosTest, SoloUnTipoQuitadoBorraSusMovimientos) {
  struct Caso {
    const char *t1, *t2, *t3;
    int transportesQuedan;
  };
  const std::vector<Caso> casos = {
      {"", "", "", 0},                                  // emptied type 1 deletes movements 1 to 3
      {"Acopio", "", "", 1},                            // type 2 deletes 2 and 3
      {"Acopio", "Reciclaje", "", 2},                   // type 3 deletes only 3
      {"Acopio", "Reciclaje", "Manejo de Residuos", 3}  // nothing emptied
  };
  for (const Caso& c : casos) {
    Inserta("DELETE FROM TRANRESOLUR", {});
    Inserta("DELETE FROM DESTRESOLUR", {});
    Movimientos(1, {{1, "AC"}, {2, "RC"}, {3, "MR"}});
    QString tmp, aux;
    Guarda_Renglon_Generacion(Base(), R(), Renglon(1, "PR", Q(c.t1), Q(c.t2), Q(c.t3)), tmp, aux);
    EXPECT_EQ(Transportes(1), c.transportesQuedan) << c.t1 << "/" << c.t2 << "/" << c.t3;
    EXPECT_EQ(Destinos(1), c.transportesQuedan);
  }

  // A transport stored with no type of its movement (a file where only the transport was kept);
  // then saved twice from the grid as it reloads.
  Inserta("DELETE FROM TRANRESOLUR", {});
  Inserta("DELETE FROM DESTRESOLUR", {});
  Inserta("DELETE FROM GEMARESOLUR", {});
  QString tmp, aux;
  Guarda_Renglon_Generacion(Base(), R(), Renglon(2, "PR"), tmp, aux);
  Inserta(
      "INSERT INTO TRANRESOLUR (trars_clve_sis, trars_clve_gmrs, trars_clve, trars_frec, trars_cant) "
      "VALUES (?, 2, 1, 'S', 5)",
      {R()});
  for (const char* cantidad : {"6", "7"}) {
    QList<QStringList> filas = Lee_Generacion(Base(), R());
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0][Columna_Tipo_Movimiento(1)], "");
    filas[0][kColCantidad] = Q(cantidad);
    Guarda_Renglon_Generacion(Base(), R(), filas[0], tmp, aux);
  }
  EXPECT_EQ(Transportes(2), 1);
  EXPECT_DOUBLE_EQ(Valor("gmrs_cant", 2).toDouble(), 7);
}

// The writer reads a quantity and a time with the reader that checked them: "7,500" left in a
// cell by a click is 7500, never the 7 its leading figures make.
TEST_F(GeneracionResiduosTest, CantidadYTiempoSeGuardanComoSeTeclearon) {
  const struct {
    const char* celda;
    QVariant guardado;
  } casos[] = {{"7,500", 7500.0}, {"1234.75", 1234.75}, {".5", 0.5}, {" 12 ", 12.0}, {"", QVariant()}};
  QString tmp, aux;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.celda);
    QStringList f = Renglon(1);
    f[kColCantidad] = Q(c.celda);
    f[kColTiempo] = Q(c.celda);
    Guarda_Renglon_Generacion(Base(), R(), f, tmp, aux);
    EXPECT_EQ(Valor("gmrs_cant", 1), c.guardado);
    EXPECT_EQ(Valor("gmrs_tmax", 1), c.guardado);
  }
  // A text that is no number is refused whole; the stored waste stays as it was.
  for (const char* celda : {"1e3", "-3", "12345678901234567890", "abc", "1,5"}) {
    QStringList f = Renglon(1);
    f[kColCantidad] = Q(celda);
    EXPECT_THROW(Guarda_Renglon_Generacion(Base(), R(), f, tmp, aux), core::ErrorSistema) << celda;
    EXPECT_TRUE(Valor("gmrs_cant", 1).isNull()) << celda;
  }
}

TEST_F(GeneracionResiduosTest, TipoNuevoReescribeElDestinoGuardado) {
  Movimientos(1, {{1, "AC"}});
  QString tmp, aux;
  Guarda_Renglon_Generacion(Base(), R(), Renglon(1, "PR", "Reciclaje"), tmp, aux);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR WHERE desrs_tipoDestino = 'RC' AND desrs_momadf = 'RS'"), 1);
  EXPECT_EQ(Destinos(1), 1);
}

// A type chosen for a movement with nothing else captured yet is the movement's own: the save
// stores it and the table reloads it, while the movement has no destination to show and the chain
// still waits for one; deleting a captured destination (or its transport) keeps the type, and only
// emptying the type in the table removes it. Before, such a type was stored nowhere and the table
// reopened without it.
TEST_F(GeneracionResiduosTest, UnTipoSinDestinoSeGuardaConSuMovimiento) {
  QString tmp, aux;
  const Movimiento m{R(), 2, 1};
  const auto tipo = [this] { return Lee_Generacion(Base(), R()).value(0).value(Columna_Tipo_Movimiento(1)); };
  const auto codigo = [this] {
    auto rs = Base().OpenRecordset("SELECT desrs_tipoDestino FROM DESTRESOLUR WHERE desrs_clve_gmrs = 2",
                                   db::dbOpenSnapshot);
    return rs.Eof() ? QString("<sin renglón>") : rs.Fields(0).Value().toString();
  };
  for (int vez = 0; vez < 2; ++vez) {
    Guarda_Renglon_Generacion(Base(), R(), Renglon(2, "PR", "Reciclaje"), tmp, aux);
    EXPECT_EQ(tipo(), "Reciclaje");
    EXPECT_EQ(codigo(), "RC");
    EXPECT_EQ(Destinos(2), 1);
  }
  EXPECT_FALSE(Lee_Destino(Base(), m));
  EXPECT_FALSE(Destino_Permite_Siguiente(Base(), R(), 2, 1));
  // A type changed before anything is captured is changed.
  Guarda_Renglon_Generacion(Base(), R(), Renglon(2, "PR", "Acopio"), tmp, aux);
  EXPECT_EQ(codigo(), "AC");

  QStringList destino;
  for (int c = 0; c < kColumnasDestino; ++c) destino << QString();
  destino[kDeModalidad] = "RS";
  Guarda_Destino(Base(), m, "Acopio", destino);
  EXPECT_EQ(Destinos(2), 1);
  ASSERT_TRUE(Lee_Destino(Base(), m));
  EXPECT_TRUE(Destino_Permite_Siguiente(Base(), R(), 2, 1));
  Elimina_Transporte(Base(), m);
  EXPECT_FALSE(Lee_Destino(Base(), m));
  EXPECT_FALSE(Destino_Permite_Siguiente(Base(), R(), 2, 1));
  EXPECT_EQ(codigo(), "AC");
  EXPECT_EQ(tipo(), "Acopio");
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR WHERE desrs_momadf IS NOT NULL OR desrs_cant IS NOT NULL"), 0);

  Guarda_Renglon_Generacion(Base(), R(), Renglon(2, "PR", ""), tmp, aux);
  EXPECT_EQ(Destinos(2), 0);
  EXPECT_EQ(tipo(), "");
}

TEST_F(GeneracionResiduosTest, UnaFallaConservaLoGuardadoYLosDemasSeGuardan) {
  QString tmp, aux;
  Guarda_Renglon_Generacion(Base(), R(), Renglon(1), tmp, aux);
  Movimientos(1, {{1, "AC"}});
  // Row 1 empties its movement type (which deletes its movements) but its area is too long for
  // the column, so the whole waste must stay as it was; row 2 is saved.
  const QList<RenglonGrid> renglones = {{2, Renglon(1, QString(300, 'A'))}, {3, Renglon(2, "CO")}};
  const QList<int> fallidos = Guarda_Generacion(Base(), R(), renglones);
  EXPECT_EQ(fallidos, QList<int>{2});
  EXPECT_EQ(Valor("gmrs_area", 1).toString(), "PR");
  EXPECT_EQ(Transportes(1), 1);
  EXPECT_EQ(Destinos(1), 1);
  EXPECT_EQ(Valor("gmrs_area", 2).toString(), "CO");
  QFile bitacora(carpeta.Ruta() + "/bitades.log");
  ASSERT_TRUE(bitacora.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromLatin1(bitacora.readAll()).contains(". Dato tmp: "));
}

// Another program holding the file ends the whole save at once: no row is blamed or logged as
// refused, nothing of it is kept, and the same rows go in once the file is free.
TEST_F(GeneracionResiduosTest, UnArchivoRetenidoAcabaElGuardadoEnteroSinCulparRenglones) {
  QList<RenglonGrid> renglones;
  for (int clave = 1; clave <= 12; ++clave) renglones.append({clave + 1, Renglon(clave)});
  ASSERT_TRUE(Guarda_Generacion(Base(), R(), renglones).isEmpty());
  for (RenglonGrid& r : renglones) r.celdas[kColCantidad] = "99";
  const QStringList antes = pruebas::Contenido_Base(carpeta.Ruta_Base());
  {
    pruebas::OtroPrograma otro(carpeta.Ruta_Base());
    ASSERT_TRUE(otro.Retiene());
    EXPECT_THROW(Guarda_Generacion(Base(), R(), renglones), db::ErrorArchivoBD);
  }
  EXPECT_EQ(pruebas::Contenido_Base(carpeta.Ruta_Base()), antes);
  QFile bitacora(carpeta.Ruta() + "/bitades.log");
  EXPECT_FALSE(bitacora.open(QIODevice::ReadOnly) && bitacora.readAll().contains("Dato tmp"))
      << "a row was logged as refused";
  EXPECT_TRUE(Guarda_Generacion(Base(), R(), renglones).isEmpty());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMARESOLUR WHERE gmrs_cant = 99"), 12);
}

// The program killed in the middle of saving 8,000 wastes leaves the table wholly as it was or
// wholly as saved, and the file whole.
TEST_F(GeneracionResiduosTest, UnGuardadoInterrumpidoDejaLaTablaEnteraAntesODespues) {
  constexpr int kRenglones = 8000;
  QList<RenglonGrid> renglones;
  for (int clave = 1; clave <= kRenglones; ++clave) renglones.append({clave + 1, Renglon(clave)});
  ASSERT_TRUE(Guarda_Generacion(Base(), R(), renglones).isEmpty());
  for (RenglonGrid& r : renglones) r.celdas[kColCantidad] = "99";
  const QString ruta = carpeta.Ruta_Base();
  // The child works on a connection of its own; the test's stays closed meanwhile.
  Base().Close();
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    try {
      db::Workspace espacio;
      db::Database base = espacio.OpenDatabase(ruta);
      Guarda_Generacion(base, R(), renglones);
    } catch (...) {
      _exit(2);
    }
    _exit(0);
  }
  // In the middle: the save has changed many pages, which its journal keeps.
  const QString diario = ruta + "-journal";
  const bool aMedias = pruebas::Hasta([&] { return QFileInfo(diario).size() > 256 * 1024; });
  kill(hijo, SIGKILL);
  int estado = 0;
  waitpid(hijo, &estado, 0);
  if (!aMedias) std::printf("the save ended before it could be killed\n");

  Base() = db::Workspace::Default().OpenDatabase(ruta);
  auto integridad = Base().OpenRecordset("PRAGMA integrity_check", db::dbOpenSnapshot);
  EXPECT_EQ(integridad.Fields(0).Value().toString(), "ok");
  integridad.Close();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMARESOLUR"), kRenglones);
  const int cambiados = Cuenta("SELECT COUNT(*) FROM GEMARESOLUR WHERE gmrs_cant = 99");
  EXPECT_TRUE(cambiados == 0 || cambiados == kRenglones) << cambiados;
}

TEST_F(GeneracionResiduosTest, EliminarQuitaElResiduoConSusMovimientos) {
  QString tmp, aux;
  Guarda_Renglon_Generacion(Base(), R(), Renglon(1), tmp, aux);
  Guarda_Renglon_Generacion(Base(), R(), Renglon(2), tmp, aux);
  Movimientos(1, {{1, "AC"}, {2, "MR"}});
  Movimientos(2, {{1, "AC"}});
  Elimina_Residuo(Base(), R(), 1);
  EXPECT_EQ(Valor("gmrs_clve", 1).toString(), "<sin renglón>");
  EXPECT_EQ(Transportes(1) + Destinos(1), 0);
  EXPECT_EQ(Transportes(2) + Destinos(2), 2);
}

TEST_F(GeneracionResiduosTest, CadenaDeMovimientos) {
  Movimientos(1, {{1, "AC"}, {2, "MR"}});
  EXPECT_TRUE(Destino_Permite_Siguiente(Base(), R(), 1, 1));
  EXPECT_FALSE(Destino_Permite_Siguiente(Base(), R(), 1, 2));
  EXPECT_FALSE(Destino_Permite_Siguiente(Base(), R(), 1, 3));
  // A number that is no number never reaches the statement as text.
  EXPECT_EQ(Clave_Residuo("1 OR 1=1"), 1);
}

TEST(ClaveResiduo, UnaClaveFueraDeLosEnterosSeRechaza) {
  EXPECT_EQ(Clave_Residuo("2147483647"), 2147483647);
  EXPECT_EQ(Clave_Residuo(""), 0);
  for (const char* celda : {"1e300", "-1e300", "2147483648", "-2147483649", "9223372036854775808"}) {
    SCOPED_TRACE(celda);
    try {
      Clave_Residuo(QString::fromLatin1(celda));
      ADD_FAILURE() << "a waste key was read";
    } catch (const core::ErrorSistema& e) {
      EXPECT_EQ(e.Number(), 6);
    }
  }
}

// ---- Movements -----------------------------------------------------------------------------

class MovimientosTest : public GeneracionResiduosTest {
 protected:
  Movimiento M(int n = 1) { return {R(), 1, n}; }
  QStringList Transporte(const QString& frecuencia, const QString& direccion = {}) {
    QStringList f;
    for (int c = 0; c < kColumnasTransporte; ++c) f << QString();
    f[kTrFrecuencia] = frecuencia;
    f[kTrCantidad] = "3.5";
    f[kTrUnidad] = "ton";
    f[kTrNombre] = "[Nombre: Fletes]";
    f[kTrAutorizacion] = Q("[Autorización: A-1]");
    f[kTrDireccion] = direccion;
    return f;
  }
  QVariant Campo(const QString& sql) {
    auto rs = Base().OpenRecordset(sql, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
  }
};

TEST_F(MovimientosTest, FrecuenciasDelTransporte) {
  struct Caso {
    const char* celda;
    const char *frec, *dias, *otro, *releido;
  };
  const std::vector<Caso> casos = {{"SF:15", "SF", "15", nullptr, "SF:15"},
                                   {"O: cada Ocho dias", "O", nullptr, "cada Ocho dias", "O:cada Ocho dias"},
                                   {"SF:Lunes y Otro", "SF", "Lunes y Otro", nullptr, "SF:Lunes y Otro"},
                                   {"D", "D", nullptr, nullptr, "D"},
                                   {"SF", "SF", nullptr, nullptr, "SF"}};
  for (const Caso& c : casos) {
    Guarda_Transporte(Base(), M(), Transporte(Q(c.celda)));
    auto rs = Base().OpenRecordset("SELECT trars_frec, trars_dias_frec, trars_otro_frec FROM TRANRESOLUR",
                                   db::dbOpenSnapshot);
    EXPECT_EQ(rs.Fields(0).Value().toString(), Q(c.frec)) << c.celda;
    EXPECT_EQ(rs.Fields(1).Value().isNull(), c.dias == nullptr) << c.celda;
    if (c.dias) {
      EXPECT_EQ(rs.Fields(1).Value().toString(), Q(c.dias));
    }
    EXPECT_EQ(rs.Fields(2).Value().isNull(), c.otro == nullptr) << c.celda;
    if (c.otro) {
      EXPECT_EQ(rs.Fields(2).Value().toString(), Q(c.otro));
    }
    // What is stored reloads as the same cell.
    EXPECT_EQ(Lee_Transporte(Base(), M())->at(kTrFrecuencia), Q(c.releido));
  }
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANRESOLUR"), 1);
}

TEST_F(MovimientosTest, TransporteConDireccionIdaYVuelta) {
  const QString direccion =
      Q("[Calle: Hidalgo][Número exterior: 5][Colonia: País Vasco][País: MEXICO]"
        "[Estado: AGUASCALIENTES][Municipio: Aguascalientes]");
  Guarda_Transporte(Base(), M(), Transporte("D", direccion));
  EXPECT_EQ(Campo("SELECT trars_enfe FROM TRANRESOLUR").toString(), "01");
  EXPECT_EQ(Campo("SELECT trars_dlmn FROM TRANRESOLUR").toString(), "01001");
  EXPECT_EQ(Campo("SELECT trars_col FROM TRANRESOLUR").toString(), Q("País Vasco"));
  EXPECT_EQ(Campo("SELECT trars_pais FROM TRANRESOLUR").toString(), "MEXICO");
  const QStringList leido = *Lee_Transporte(Base(), M());
  EXPECT_EQ(leido[kTrDireccion], direccion);
  EXPECT_EQ(leido[kTrNombre], "[Nombre:Fletes]");
  EXPECT_EQ(leido[kTrUnidad], "ton");
  EXPECT_EQ(leido[kTrCantidad], "3.5");
  // An emptied address keeps the stored one; an unknown state stores Null.
  Guarda_Transporte(Base(), M(), Transporte("D"));
  EXPECT_EQ(Campo("SELECT trars_calle FROM TRANRESOLUR").toString(), "Hidalgo");
  Guarda_Transporte(Base(), M(), Transporte("D", "[Calle: Juárez][Estado: NARNIA]"));
  EXPECT_TRUE(Campo("SELECT trars_enfe FROM TRANRESOLUR").isNull());
  EXPECT_EQ(Campo("SELECT trars_dlmn FROM TRANRESOLUR").toString(), "01001");
}

TEST_F(MovimientosTest, EliminarTransporteBorraTambienSuDestino) {
  Movimientos(1, {{1, "AC"}, {2, "RC"}});
  Elimina_Transporte(Base(), M(1));
  EXPECT_EQ(Transportes(1), 1);
  EXPECT_FALSE(Lee_Destino(Base(), M(1)));
  EXPECT_TRUE(Lee_Destino(Base(), M(2)));
  EXPECT_FALSE(Existe_Transporte(Base(), M(1)));
  EXPECT_TRUE(Existe_Transporte(Base(), M(2)));
}

TEST_F(MovimientosTest, DestinoGuardaTipoYCantidadComoSeTecleoYRelee) {
  QStringList f;
  for (int c = 0; c < kColumnasDestino; ++c) f << QString();
  f[kDeModalidad] = " RS : relleno ";
  f[kDeNombre] = "[Nombre: Relleno Norte]";
  f[kDeUnidad] = "kg";
  // A destination carries what was generated: decimals and quantities past a 16-bit whole number.
  const struct {
    const char* celda;
    double guardado;
    const char* releido;
  } casos[] = {{"12.5", 12.5, "12.5"}, {"35000", 35000, "35000"}, {"1250.5", 1250.5, "1250.5"},
               {"7,500", 7500, "7500"}, {"", 0, "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.celda);
    f[kDeCantidad] = c.celda;
    Guarda_Destino(Base(), M(), "Reciclaje", f);
    EXPECT_EQ(Campo("SELECT desrs_cant FROM DESTRESOLUR").toDouble(), c.guardado);
    EXPECT_EQ((*Lee_Destino(Base(), M()))[kDeCantidad], c.releido);
  }
  EXPECT_EQ(Campo("SELECT desrs_tipoDestino FROM DESTRESOLUR").toString(), "RC");
  EXPECT_EQ(Campo("SELECT desrs_momadf FROM DESTRESOLUR").toString(), "RS");
  EXPECT_EQ(Campo("SELECT desrs_otr_momadf FROM DESTRESOLUR").toString(), "relleno");
  EXPECT_EQ((*Lee_Destino(Base(), M()))[kDeModalidad], "RS:relleno");

  // What is not a number is never stored as another one.
  f[kDeCantidad] = "12.5 kg";
  EXPECT_THROW(Guarda_Destino(Base(), M(), "Reciclaje", f), core::ErrorSistema);
  EXPECT_EQ(Campo("SELECT desrs_cant FROM DESTRESOLUR").toDouble(), 0);
}

}  // namespace
}  // namespace zqv::sec4::estatal
