// The ribbon markup the add-in hands its host validates against the published schema, for
// every setting that shapes it and every object type its dynamic menus follow.
#include "ApoyoAddin.h"
#include "addin/Servidor.h"
#include "addin/anfitrion/MarcadoCinta.h"

namespace ostrivale {
namespace {

// Each run takes one map of setting names to stored texts and builds the ribbon document under it.
// An empty map adds no setting of its own.
class EsquemaPrueba : public ConnectPrueba,
                      public ::testing::WithParamInterface<std::map<std::string, std::string>> {};

TEST_P(EsquemaPrueba, ElDocumentoValidaNoLlevaGemelosYCadaCallbackResuelve) {
  ZQV_REQUIERE_ESQUEMA();
  // The settings go in before the markup is requested, because the document checked below is the
  // one GetRibbonXML builds from them.
  Ajusta(GetParam());
  const std::string xml = connect.GetRibbonXML();
  // Stops here on an empty text, which has no twins and no repeated ids and would let those checks
  // pass without proving anything.
  ASSERT_FALSE(xml.empty());
  EXPECT_EQ(ErroresEsquema(xml), "");
  const QString texto = QString::fromStdString(xml);
  EXPECT_TRUE(anfitrion::GemelosEstaticos(texto).isEmpty())
      << anfitrion::GemelosEstaticos(texto).join(u'\n').toStdString();
  EXPECT_TRUE(anfitrion::IdsRepetidos(texto).isEmpty())
      << anfitrion::IdsRepetidos(texto).join(u' ').toStdString();

  // The host binds every name by its spelling on the add-in's dispatch interface.
  auto objeto = com::Crea<ObjetoConnect>(modulo);
  QString error;
  const auto llamadas = anfitrion::LlamadasDe(texto, &error);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  // A floor on the count keeps the loop below from passing on an empty or shortened list: 20
  // callbacks are enough, 19 are not.
  EXPECT_GE(llamadas.size(), 20u);
  for (const auto& l : llamadas) {
    // The names are only resolved, not invoked, so a callback that resolves here may still fail
    // when the host calls it.
    com::DISPID id = 0;
    EXPECT_EQ(objeto->GetIDsOfNames(l.nombre.toStdString(), &id), com::HR_OK) << l.nombre.toStdString();
  }
}

// Two maps only switch settings off, and three combine "Hide built-in Tabs" with different sets of
// tab names. std::map sorts its keys, so the order they are written in here has no effect.
INSTANTIATE_TEST_SUITE_P(Ajustes, EsquemaPrueba,
                         ::testing::Values(std::map<std::string, std::string>{},
                                           std::map<std::string, std::string>{{"All", "0"}},
                                           std::map<std::string, std::string>{{"Left", "0"}, {"All", "0"}},
                                           std::map<std::string, std::string>{{"Hide built-in Tabs", "1"},
                                                                              {"Home", "1"},
                                                                              {"External Data", "1"}},
                                           std::map<std::string, std::string>{{"Hide built-in Tabs", "1"},
                                                                              {"Home", "1"},
                                                                              {"Create", "1"},
                                                                              {"External Data", "1"},
                                                                              {"Database Tools", "1"}},
                                           std::map<std::string, std::string>{{"Hide built-in Tabs", "1"},
                                                                              {"Create", "1"},
                                                                              {"Database Tools", "1"},
                                                                              {"Left", "0"}}));

TEST_F(ConnectPrueba, ElContenidoDeCadaMenuDinamicoValidaParaCadaTipoDeObjeto) {
  ZQV_REQUIERE_ESQUEMA();
  // The returned text is dropped. The call keeps the host's order, in which the ribbon markup
  // declares the dynamic menus before their content is asked for.
  connect.GetRibbonXML();
  using Contenido = std::string (Connect::*)(com::IRibbonControl*);
  // Member pointers let one loop drive the six callbacks; with the seven object types below, 42
  // contents are validated. A new dynamic menu has to be added here to be covered.
  const Contenido menus[] = {&Connect::OnGetContentEdit,   &Connect::OnGetContentView,
                             &Connect::OnGetContentInsert, &Connect::OnGetContentFormat,
                             &Connect::OnGetContentQuery,  &Connect::OnGetContentRecords};
  for (std::int32_t tipo : {0, 1, 2, 3, 4, 5, -1}) {
    Objeto(tipo);
    for (Contenido m : menus) {
      // The control is null, so a content callback has to build its menu from the object type
      // without reading the control.
      const std::string contenido = (connect.*m)(nullptr);
      EXPECT_EQ(ErroresEsquema(contenido), "") << "type " << tipo << ": " << contenido;
    }
  }
}

}  // namespace
}  // namespace ostrivale
