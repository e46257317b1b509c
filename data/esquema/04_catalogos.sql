-- Catalogue tables of the default database. The program only reads them, but for the fixed corrections it
-- applies at start; their rows live in ../catalogos/<TABLE>.tsv.

-- ctac_clve, ctac_desc: the program reads this list by position only; the names follow the table's prefix
CREATE TABLE CATACTCR (
  ctac_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctac_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctac_clve)
);

CREATE TABLE CATALMAC (
  ctmac_clave TEXT(10) COLLATE ZQV_NOCASE,
  ctmac_tipo TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctmac_clave)
);

-- ctae_clve, ctae_desc: read by position only
CREATE TABLE CATALMEN (
  ctae_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctae_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctae_clve)
);

CREATE TABLE CATALMGA (
  ctmac_clave TEXT(10) COLLATE ZQV_NOCASE,
  ctmac_tipo TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctmac_clave)
);

-- ctal_clve, ctal_desc: read by position only
CREATE TABLE CATALMLI (
  ctal_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctal_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctal_clve)
);

-- ctas_clve, ctas_desc: read by position only
CREATE TABLE CATALMSO (
  ctas_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctas_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctas_clve)
);

-- ap42_ton, ap42_m3: tonnes of pollutant per tonne and per cubic metre of fuel; no key: searched by pollutant and fuel
CREATE TABLE CATAP42 (
  ap42_contam_ZOLP_ZQV TEXT(255) COLLATE ZQV_NOCASE,
  ap42_combus TEXT(10) COLLATE ZQV_NOCASE,
  ap42_ton DOUBLE,
  ap42_m3 DOUBLE,
  ap42_otroNomb TEXT(255) COLLATE ZQV_NOCASE
);

CREATE TABLE CATARGEN (
  ctag_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctag_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctag_index INTEGER,
  PRIMARY KEY (ctag_clve)
);

-- ctap_clve, ctap_desc: read by position only
CREATE TABLE CATARPREV (
  ctap_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctap_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctap_clve)
);

-- ctcv_clve, ctcv_desc: read by position only
CREATE TABLE CATCCAEV (
  ctcv_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctcv_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctcv_clve)
);

CREATE TABLE CATCCRI (
  ctcc_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctcc_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctcc_clve)
);

-- ctca_desc: the activity's name; the program reads ctca_clve, ctca_juris and ctca_sector
CREATE TABLE CATCLAMB (
  ctca_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctca_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctca_juris TEXT(1) COLLATE ZQV_NOCASE,
  ctca_sector TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctca_clve)
);

CREATE TABLE CATCLN5205 (
  ctcl_id TEXT(10) COLLATE ZQV_NOCASE,
  ctcl_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctcl_id)
);

CREATE TABLE CATCLSUET (
  ctcs_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctcs_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctcs_clve)
);

CREATE TABLE CATCLTGRP (
  ctge_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctge_tipo TEXT(255) COLLATE ZQV_NOCASE,
  ctge_cate TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctge_clve)
);

-- ctcb_desc: the fuel's name; the program reads ctcb_id and ctcb_esfi1
CREATE TABLE CATCOMBUS (
  ctcb_id TEXT(10) COLLATE ZQV_NOCASE,
  ctcb_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctcb_esfi1 TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctcb_id)
);

-- ctca_id: parameter number, compared as a number; ctca_lmp_emi, ctca_lmp_trans: limits (quantities)
-- ctca_cas_zolp: Null when the parameter is no register substance
CREATE TABLE CATCONAG (
  ctca_id INTEGER,
  ctca_param TEXT(255) COLLATE ZQV_NOCASE,
  ctca_nom TEXT(3) COLLATE ZQV_NOCASE,
  ctca_lmp_emi DOUBLE,
  ctca_lmp_trans DOUBLE,
  ctca_cas_zolp TEXT(20) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctca_id)
);

-- ctai_desc: read by position only
CREATE TABLE CATCVALI (
  ctai_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctai_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctai_clve)
);

-- ctal_clve, ctal_desc: read by position only
CREATE TABLE CATCVALL (
  ctal_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctal_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctal_clve)
);

-- ctav_desc: read by position only
CREATE TABLE CATCVAV (
  ctav_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctav_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctav_clve)
);

-- ctdm_id: five digits, the state's two followed by the municipality's three; ctdm_enfe: the state's two digits
CREATE TABLE CATDELMN (
  ctdm_id TEXT(5) COLLATE ZQV_NOCASE,
  ctdm_nomb TEXT(255) COLLATE ZQV_NOCASE,
  ctdm_enfe TEXT(2) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctdm_id)
);

-- ctdmh_ctrh_cve: the region number as text; each municipality carries its state's main region
CREATE TABLE CATDELMNRGH (
  ctdmh_ctdm_id TEXT(5) COLLATE ZQV_NOCASE,
  ctdmh_ctrh_cve TEXT(5) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctdmh_ctdm_id, ctdmh_ctrh_cve)
);

CREATE TABLE CATDEST (
  ctda_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctda_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctda_emitrans TEXT(1) COLLATE ZQV_NOCASE,
  ctda_mod TEXT(10) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctda_clve)
);

CREATE TABLE CATDESTRP (
  cve_tipoDestino TEXT(10) COLLATE ZQV_NOCASE,
  descripcion TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (cve_tipoDestino)
);

-- ctef_desc: read by position only
CREATE TABLE CATEFS (
  ctef_clave TEXT(10) COLLATE ZQV_NOCASE,
  ctef_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctef_clave)
);

CREATE TABLE CATEMITRA (
  ctet_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctet_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctet_clve)
);

-- ctce_id is the primary side of the cascading relation to CONSCOMB.comb_tecom, hence unique
CREATE TABLE CATENEREL (
  ctce_id TEXT(10) COLLATE ZQV_NOCASE,
  ctce_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctce_te TEXT(10) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctce_id)
);

-- The coordinate checks join a degrees column and its minutes column as text into a DDMM number and pair them thus:
-- latitude from Lat_Norte_Max_Norte (south edge) to Long_Oeste_Min_Este (north edge), longitude west from
-- Lat_Norte_Min_Sur (east edge) to Long_Oeste_Max_Oeste (west edge); the rows hold each box in that pairing.
-- Degrees and minutes are text so that minutes keep two digits ("00"); boxes are whole degrees rounded outward.
-- "33" is the unspecified state that the address lists leave out; 40 to 51 are foreign states for the country lists.
CREATE TABLE CATENFED (
  ctef_id TEXT(2) COLLATE ZQV_NOCASE,
  ctef_nomb TEXT(255) COLLATE ZQV_NOCASE,
  id_pais TEXT(20) COLLATE ZQV_NOCASE,
  Lat_Norte_Max_Norte_Grados TEXT(3) COLLATE ZQV_NOCASE,
  Lat_Norte_Max_Norte_Min TEXT(2) COLLATE ZQV_NOCASE,
  Lat_Norte_Min_Sur_Grados TEXT(3) COLLATE ZQV_NOCASE,
  Lat_Norte_Min_Sur_Min TEXT(2) COLLATE ZQV_NOCASE,
  Long_Oeste_Max_Oeste_Grados TEXT(3) COLLATE ZQV_NOCASE,
  Long_Oeste_Max_Oeste_Min TEXT(2) COLLATE ZQV_NOCASE,
  Long_Oeste_Min_Este_Grados TEXT(3) COLLATE ZQV_NOCASE,
  Long_Oeste_Min_Este_Min TEXT(2) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctef_id)
);

-- cteg_id: numeric row number; one cteg_clve may stand on several rows, so it is no key
CREATE TABLE CATEQGEN (
  cteg_id INTEGER,
  cteg_clve TEXT(3) COLLATE ZQV_NOCASE,
  cteg_nomeq TEXT(255) COLLATE ZQV_NOCASE,
  cteg_genemi TEXT(2) COLLATE ZQV_NOCASE,
  cteg_eqcomb TEXT(20) COLLATE ZQV_NOCASE,
  cteg_capeq TEXT(20) COLLATE ZQV_NOCASE,
  cteg_nomap TEXT(10) COLLATE ZQV_NOCASE,
  cteg_sector TEXT(255) COLLATE ZQV_NOCASE,
  cteg_subsector TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (cteg_id)
);

-- eqno_normp 0: a parameter offered for every norm; eqno_clve 1 is the other-parameter entry
CREATE TABLE CATEQNORMA (
  eqno_clve INTEGER,
  eqno_normp INTEGER,
  eqno_param TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (eqno_clve, eqno_normp)
);

CREATE TABLE CATEQUIPO (
  cateq_clve TEXT(3) COLLATE ZQV_NOCASE,
  cateq_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (cateq_clve)
);

-- ctfa_clve, ctfa_desc: read by position only
CREATE TABLE CATFACEM (
  ctfa_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctfa_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctfa_clve)
);

-- ctfr_clve, ctfr_desc: read by position only
CREATE TABLE CATFALMRP (
  ctfr_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctfr_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctfr_clve)
);

-- nomClve: numeric norm key; looked up by nomClve, contam and unidad together
CREATE TABLE CATFORMMD (
  nomClve INTEGER,
  contam TEXT(255) COLLATE ZQV_NOCASE,
  unidad TEXT(20) COLLATE ZQV_NOCASE,
  calculo LONGTEXT COLLATE ZQV_NOCASE
);

CREATE TABLE CATFREC (
  ctfre_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctfre_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctfre_clve)
);

CREATE TABLE CATFUENEX (
  ctfuex_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctfuex_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctfuex_clve)
);

CREATE TABLE CATIDRES (
  ctdres_clave TEXT(3) COLLATE ZQV_NOCASE,
  ctdres_categoria TEXT(255) COLLATE ZQV_NOCASE,
  ctdres_tipo TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctdres_clave)
);

-- no key: several substances per activity, read in stored order
CREATE TABLE CATIMPACAMB (
  clve_CA TEXT(10) COLLATE ZQV_NOCASE,
  tipoEmi TEXT(10) COLLATE ZQV_NOCASE,
  nombre TEXT(255) COLLATE ZQV_NOCASE,
  noCAS TEXT(20) COLLATE ZQV_NOCASE
);

-- no key: searched by pollutant and fuel; factors in tonnes of pollutant per tonne and per cubic metre of fuel
CREATE TABLE CATIPCC (
  ctipcc_nombre TEXT(255) COLLATE ZQV_NOCASE,
  ctipcc_combus TEXT(10) COLLATE ZQV_NOCASE,
  ctipcc_ton DOUBLE,
  ctipcc_m3 DOUBLE,
  ctipcc_formula TEXT(255) COLLATE ZQV_NOCASE
);

-- ctju_clve, ctju_desc: read by position only
CREATE TABLE CATJUST (
  ctju_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctju_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctju_clve)
);

-- CATLADA_ENTIDAD: the two-digit state code that an NRA carries
CREATE TABLE CATLADAS (
  CATLADA_ENTIDAD TEXT(2) COLLATE ZQV_NOCASE,
  CATLADA_LADA TEXT(5) COLLATE ZQV_NOCASE,
  PRIMARY KEY (CATLADA_ENTIDAD, CATLADA_LADA)
);

-- scanned whole: the register substance names
CREATE TABLE CATLSTZOLP (
  ctlst_nom TEXT(255) COLLATE ZQV_NOCASE
);

CREATE TABLE CATMASUS (
  ctms_cate TEXT(2) COLLATE ZQV_NOCASE,
  ctms_id TEXT(10) COLLATE ZQV_NOCASE,
  ctms_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctms_cate, ctms_id)
);

CREATE TABLE CATMCE (
  ctmc_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctmc_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctmc_clve)
);

CREATE TABLE CATMES (
  ctme_clave TEXT(20) COLLATE ZQV_NOCASE,
  ctme_descripcion TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctme_clave)
);

-- columns 2 and 3 are read by position; the names follow the modality catalogue
CREATE TABLE CATMTD (
  ctmd_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctmd_tipo TEXT(255) COLLATE ZQV_NOCASE,
  ctmd_oper TEXT(255) COLLATE ZQV_NOCASE,
  ctmd_cate TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctmd_clve)
);

-- ctne_clve: the waste's key under the earlier hazardous-waste norm (text of up to 15 characters)
CREATE TABLE CATN5293 (
  ctne_clve TEXT(15) COLLATE ZQV_NOCASE,
  ctne_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctne_clve)
);

-- zone flags per municipality: metropolitan area, critical zone, rest of the country. Texts: a flag
-- holds "1" when the zone applies and Null when it does not (the NOM-085 checks count a flag as set
-- when it is neither Null nor empty; the NOM-040/043 checks compare it with 1)
CREATE TABLE CATNOMEM (
  ctnp_clve TEXT(5) COLLATE ZQV_NOCASE,
  ctnp_zmcm40 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_zmcm85 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_zmcm97 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_zc39 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_zc40 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_zc43 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_zc85 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_zc97 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_rp39 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_rp40 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_rp43 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_rp85 TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_rp85nox TEXT(1) COLLATE ZQV_NOCASE,
  ctnp_rp97 TEXT(1) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctnp_clve)
);

-- ctno_clve: numeric norm key; key 13's text carries "2011", the edition the checks look for
CREATE TABLE CATNOROF (
  ctno_clve INTEGER,
  ctno_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctno_equi TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctno_clve)
);

-- ctpd_id: numeric, the same numbers as the discharge-parameter catalogue
CREATE TABLE CATPARDESAG (
  ctpd_id INTEGER,
  ctpd_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctpd_cas TEXT(20) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctpd_id)
);

-- keywords that name fuels; scanned whole
CREATE TABLE CATPCINSUMO (
  ctce_pal_clve TEXT(255) COLLATE ZQV_NOCASE
);

CREATE TABLE CATPMANRP (
  ctmd_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctmd_tipo TEXT(255) COLLATE ZQV_NOCASE,
  ctmd_oper TEXT(255) COLLATE ZQV_NOCASE,
  ctmd_cate TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctmd_clve)
);

-- heating values: MJ per kg and MJ per cubic metre
CREATE TABLE CATPODCAL (
  ctpc_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctpc_mjkg_comb DOUBLE,
  ctpc_mjm3_comb DOUBLE,
  PRIMARY KEY (ctpc_clve)
);

CREATE TABLE CATRESO (
  ctrs_id TEXT(10) COLLATE ZQV_NOCASE,
  ctrs_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctrs_tipo TEXT(3) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctrs_id)
);

-- ctrh_cve: numeric region number
CREATE TABLE CATRGH (
  ctrh_cve INTEGER,
  ctrh_nomb TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctrh_cve)
);

-- ctrp_cat: "1", "2" or "3", which of the texts names the waste; ctrp_desc_rp: long text, as in CATRPN5205
CREATE TABLE CATRP (
  ctrp_id_rp TEXT(15) COLLATE ZQV_NOCASE,
  ctrp_desc_rp LONGTEXT COLLATE ZQV_NOCASE,
  ctrp_cat TEXT(2) COLLATE ZQV_NOCASE,
  ctrp_cate TEXT(255) COLLATE ZQV_NOCASE,
  ctrp_tipo TEXT(255) COLLATE ZQV_NOCASE,
  ctrp_tipo_res TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctrp_id_rp)
);

-- the listings of the current hazardous-waste norm; ctrp_list "Listado 1" to "Listado 5";
-- ctrp_desc_rp: long text, a few of the norm's descriptions run to several hundred characters
CREATE TABLE CATRPN5205 (
  ctrp_id_rp TEXT(15) COLLATE ZQV_NOCASE,
  ctrp_list TEXT(10) COLLATE ZQV_NOCASE,
  ctrp_fesp TEXT(255) COLLATE ZQV_NOCASE,
  ctrp_dfes TEXT(255) COLLATE ZQV_NOCASE,
  ctrp_tipo_res TEXT(255) COLLATE ZQV_NOCASE,
  ctrp_acti TEXT(255) COLLATE ZQV_NOCASE,
  ctrp_cas TEXT(20) COLLATE ZQV_NOCASE,
  ctrp_desc_rp LONGTEXT COLLATE ZQV_NOCASE,
  ctrp_cpr TEXT(20) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctrp_id_rp)
);

CREATE TABLE CATRPSPM (
  ctpm_id_rp TEXT(15) COLLATE ZQV_NOCASE,
  ctpm_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctpm_cpr TEXT(20) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctpm_id_rp)
);

-- csec_cve_sector: numeric, compared without quotes
CREATE TABLE CATSECTOR (
  csec_cve_sector INTEGER,
  csec_Denominacion TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (csec_cve_sector)
);

CREATE TABLE CATSUBRS (
  ctsr_id TEXT(10) COLLATE ZQV_NOCASE,
  ctsr_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctsr_ctrs_id TEXT(10) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctsr_id)
);

CREATE TABLE CATSUBSECTOR (
  ctss_Ca_Clave TEXT(10) COLLATE ZQV_NOCASE,
  ctss_Descripcion TEXT(255) COLLATE ZQV_NOCASE,
  csec_Cve_Sector INTEGER,
  PRIMARY KEY (ctss_Ca_Clave)
);

-- ctsu_cas: CAS number, or the substance's own key where it has none
CREATE TABLE CATSUS (
  ctsu_cas TEXT(20) COLLATE ZQV_NOCASE,
  ctsu_nsdc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctsu_cas)
);

-- cttc_clve, cttc_desc: read by position only
CREATE TABLE CATTAC (
  cttc_clve TEXT(10) COLLATE ZQV_NOCASE,
  cttc_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (cttc_clve)
);

-- three columns read by position: code, description and a further text
CREATE TABLE CATTAG (
  ctag_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctag_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctag_index TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctag_clve)
);

-- efficiency percentages per control equipment and keyword
CREATE TABLE CATTCCGASE (
  tccg_clveEqui TEXT(10) COLLATE ZQV_NOCASE,
  tccg_palabrClve TEXT(255) COLLATE ZQV_NOCASE,
  tccg_procenEficiMin DOUBLE,
  tccg_procenEficiMax DOUBLE,
  tccg_procenEficiIgual DOUBLE
);

CREATE TABLE CATTDESC (
  cttd_cve TEXT(10) COLLATE ZQV_NOCASE,
  cttd_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (cttd_cve)
);

-- cttr_clve, cttr_desc: read by position only
CREATE TABLE CATTECORU (
  cttr_clve TEXT(10) COLLATE ZQV_NOCASE,
  cttr_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (cttr_clve)
);

-- cttq_clve, cttq_desc: read by position only
CREATE TABLE CATTIQUE (
  cttq_clve TEXT(10) COLLATE ZQV_NOCASE,
  cttq_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (cttq_clve)
);

-- ctts_clas: the treatment class by which the lists are filtered
CREATE TABLE CATTITS (
  ctts_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctts_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctts_clas TEXT(2) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctts_clve)
);

CREATE TABLE CATTMOMA (
  ctmm_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctmm_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctmm_clve)
);

CREATE TABLE CATTMOMADF (
  ctmdf_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctmdf_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctmdf_clve)
);

-- columns 2 and 3 are read by position: description and a further text
CREATE TABLE CATTRAGUA (
  ctagua_clave TEXT(10) COLLATE ZQV_NOCASE,
  ctagua_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctagua_tipo TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctagua_clave)
);

CREATE TABLE CATTTRA (
  cttt_cvle TEXT(3) COLLATE ZQV_NOCASE,
  cttt_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (cttt_cvle)
);

-- ctun_clve: a text code, compared quoted; ctun_tipo "energía" marks the energy units, which no list filters by kind
CREATE TABLE CATUNID (
  ctun_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctun_abre TEXT(20) COLLATE ZQV_NOCASE,
  ctun_desc TEXT(255) COLLATE ZQV_NOCASE,
  ctun_tipo TEXT(20) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctun_clve)
);

-- ctza_clve, ctza_desc: read by position only
CREATE TABLE CATZOAFE (
  ctza_clve TEXT(10) COLLATE ZQV_NOCASE,
  ctza_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctza_clve)
);

-- annual emission ranges in kg per year; sample values
CREATE TABLE CAT_INTERN_TRI_NPRI_AGUA (
  sus_ZOLP TEXT(255) COLLATE ZQV_NOCASE,
  CA_Asociados TEXT(255) COLLATE ZQV_NOCASE,
  rango_minimo_Interna_Kg_año DOUBLE,
  rango_maximo_Interna_Kg_año DOUBLE,
  rango_minimo_NPRI_Kg_año DOUBLE,
  rango_maximo_NPRI_Kg_año DOUBLE,
  rango_minimo_TRI_Kg_año DOUBLE,
  rango_maximo_TRI_Kg_año DOUBLE
);

-- annual emission ranges in kg per year; sample values
CREATE TABLE CAT_INTERN_TRI_NPRI_AIRE (
  sus_ZOLP TEXT(255) COLLATE ZQV_NOCASE,
  CA_Asociados TEXT(255) COLLATE ZQV_NOCASE,
  rango_minimo_Interna_Kg_año DOUBLE,
  rango_maximo_Interna_Kg_año DOUBLE,
  rango_minimo_NPRI_Kg_año DOUBLE,
  rango_maximo_NPRI_Kg_año DOUBLE,
  rango_minimo_TRI_Kg_año DOUBLE,
  rango_maximo_TRI_Kg_año DOUBLE
);

-- annual emission ranges in kg per year; sample values
CREATE TABLE CAT_INTERN_TRI_NPRI_SUELO (
  sus_ZOLP TEXT(255) COLLATE ZQV_NOCASE,
  CA_Asociados TEXT(255) COLLATE ZQV_NOCASE,
  rango_minimo_Interna_Kg_año DOUBLE,
  rango_maximo_Interna_Kg_año DOUBLE,
  rango_minimo_NPRI_Kg_año DOUBLE,
  rango_maximo_NPRI_Kg_año DOUBLE,
  rango_minimo_TRI_Kg_año DOUBLE,
  rango_maximo_TRI_Kg_año DOUBLE
);

CREATE TABLE CLASE (
  ctti_ca TEXT(10) COLLATE ZQV_NOCASE,
  ctti_desc TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctti_ca)
);

-- rows with ZOLP equal to "ZOLP" are the ones the checks use
CREATE TABLE NOM052vsZOLP (
  rp_clve TEXT(15) COLLATE ZQV_NOCASE,
  ZOLP TEXT(10) COLLATE ZQV_NOCASE,
  Generacion_RP_ton1 DOUBLE,
  CAS_ZOLP1 TEXT(20) COLLATE ZQV_NOCASE,
  ZOLP1 TEXT(255) COLLATE ZQV_NOCASE,
  ZOLP2 TEXT(255) COLLATE ZQV_NOCASE,
  ZOLP3 TEXT(255) COLLATE ZQV_NOCASE,
  ZOLP4 TEXT(255) COLLATE ZQV_NOCASE
);

CREATE TABLE NOM105 (
  nom105_clveEqui TEXT(255) COLLATE ZQV_NOCASE,
  nom105_cvlGiroAct TEXT(255) COLLATE ZQV_NOCASE,
  nom105_parametro TEXT(255) COLLATE ZQV_NOCASE,
  nom105_LMPANTES2ABR1998 TEXT(255) COLLATE ZQV_NOCASE,
  nom105_LMPDESPUES2ABR1998 TEXT(255) COLLATE ZQV_NOCASE,
  nom105_unidades TEXT(20) COLLATE ZQV_NOCASE
);

CREATE TABLE NOM121 (
  nom121_clveEquipo TEXT(255) COLLATE ZQV_NOCASE,
  nom121_clveCA TEXT(255) COLLATE ZQV_NOCASE,
  nom121_parametro TEXT(255) COLLATE ZQV_NOCASE
);

CREATE TABLE NOM137 (
  nom137_clveEquipo TEXT(255) COLLATE ZQV_NOCASE,
  nom137_clveCA TEXT(255) COLLATE ZQV_NOCASE,
  nom137_parametro TEXT(255) COLLATE ZQV_NOCASE
);

CREATE TABLE NOM39 (
  id INTEGER,
  nom39_parametro TEXT(255) COLLATE ZQV_NOCASE,
  nom39_ZCAnt19Oct1998 TEXT(255) COLLATE ZQV_NOCASE,
  nom39_RPAnt19Oct1998 TEXT(255) COLLATE ZQV_NOCASE,
  nom39_RPDesp19101998 TEXT(255) COLLATE ZQV_NOCASE,
  nom39_unidades TEXT(20) COLLATE ZQV_NOCASE,
  PRIMARY KEY (id)
);

CREATE TABLE NOM40 (
  id INTEGER,
  nom40_clveEquipo TEXT(255) COLLATE ZQV_NOCASE,
  nom40_parametro TEXT(255) COLLATE ZQV_NOCASE,
  nom40_ZMCM TEXT(255) COLLATE ZQV_NOCASE,
  nom40_ZC TEXT(255) COLLATE ZQV_NOCASE,
  nom40_RP TEXT(255) COLLATE ZQV_NOCASE,
  nom40_todoPais TEXT(255) COLLATE ZQV_NOCASE,
  nom40_unidades TEXT(20) COLLATE ZQV_NOCASE,
  PRIMARY KEY (id)
);

CREATE TABLE NOM43 (
  nom043_parametro TEXT(255) COLLATE ZQV_NOCASE
);

CREATE TABLE NOM43_LMS (
  id INTEGER,
  nom43LMS_ZC TEXT(255) COLLATE ZQV_NOCASE,
  nom43LMS_RP TEXT(255) COLLATE ZQV_NOCASE,
  nom43LMS_unidadesZCyRP TEXT(20) COLLATE ZQV_NOCASE,
  PRIMARY KEY (id)
);

CREATE TABLE NOM46 (
  nom046_parametro TEXT(255) COLLATE ZQV_NOCASE,
  nom046_LMPAntes1993 TEXT(255) COLLATE ZQV_NOCASE,
  nom046_LMPDespues1993 TEXT(255) COLLATE ZQV_NOCASE,
  nom046_unidades TEXT(20) COLLATE ZQV_NOCASE
);

-- capacity brackets in "cc" and in GJ/h; Null lower bounds mark the open top bracket; sample limits
CREATE TABLE NOM85EXIST (
  nom85_id INTEGER,
  nom85_parametro TEXT(255) COLLATE ZQV_NOCASE,
  nom85_unidades TEXT(20) COLLATE ZQV_NOCASE,
  nom85_edoFisComb TEXT(255) COLLATE ZQV_NOCASE,
  nom85_capEqCCMin DOUBLE,
  nom85_capEqCCMax DOUBLE,
  nom85_capEqGjhMin DOUBLE,
  nom85_capEqGjhMax DOUBLE,
  nom85_ZMCM DOUBLE,
  nom85_ZC DOUBLE,
  nom85_RP DOUBLE,
  PRIMARY KEY (nom85_id)
);

-- capacity brackets in "cc" and in GJ/h; Null lower bounds mark the open top bracket; sample limits
CREATE TABLE NOM85NUEVO (
  nom85_id INTEGER,
  nom85_parametro TEXT(255) COLLATE ZQV_NOCASE,
  nom85_unidades TEXT(20) COLLATE ZQV_NOCASE,
  nom85_edoFisComb TEXT(255) COLLATE ZQV_NOCASE,
  nom85_capEqCCMin DOUBLE,
  nom85_capEqCCMax DOUBLE,
  nom85_capEqGjhMin DOUBLE,
  nom85_capEqGjhMax DOUBLE,
  nom85_ZMCM DOUBLE,
  nom85_ZC DOUBLE,
  nom85_RP DOUBLE,
  PRIMARY KEY (nom85_id)
);

CREATE TABLE NOM97 (
  id INTEGER,
  non097_equiAct TEXT(255) COLLATE ZQV_NOCASE,
  non097_GiroAct TEXT(255) COLLATE ZQV_NOCASE,
  non097_fechaIniOper TEXT(255) COLLATE ZQV_NOCASE,
  non097_parametro TEXT(255) COLLATE ZQV_NOCASE,
  non097_ZMVM TEXT(255) COLLATE ZQV_NOCASE,
  non097_otraZC TEXT(255) COLLATE ZQV_NOCASE,
  non097_RP TEXT(255) COLLATE ZQV_NOCASE,
  non097_unidades TEXT(20) COLLATE ZQV_NOCASE,
  PRIMARY KEY (id)
);

-- nom89_unidad: the unit column keeps this spelling
CREATE TABLE NOM98_ANTESDE2005 (
  nom98_clveCA TEXT(255) COLLATE ZQV_NOCASE,
  nom98_clveEq TEXT(255) COLLATE ZQV_NOCASE,
  nom98_parametro TEXT(255) COLLATE ZQV_NOCASE,
  nom98_todoPais TEXT(255) COLLATE ZQV_NOCASE,
  nom89_unidad TEXT(20) COLLATE ZQV_NOCASE
);

CREATE TABLE NOM98_DESPUESDE2005 (
  nom98_clveCA TEXT(255) COLLATE ZQV_NOCASE,
  nom98_clveEq TEXT(255) COLLATE ZQV_NOCASE,
  nom98_parametro TEXT(255) COLLATE ZQV_NOCASE,
  nom98_todoPais TEXT(255) COLLATE ZQV_NOCASE,
  nom89_unidad TEXT(20) COLLATE ZQV_NOCASE
);

-- rpcr_sec_clve: the part of the report the criterion belongs to (secreg, sec12, sec3, sec4142, sec43, sec5)
-- rpcr_tipo: "O" marks criteria the delivery form checks; the delivered rows leave it Null
CREATE TABLE REPERRTAB (
  rpcr_id_crit INTEGER,
  rpcr_desc LONGTEXT COLLATE ZQV_NOCASE,
  rpcr_msg LONGTEXT COLLATE ZQV_NOCASE,
  rpcr_Presenta TEXT(1) COLLATE ZQV_NOCASE,
  rpcr_sec_clve TEXT(10) COLLATE ZQV_NOCASE,
  rpcr_tipo TEXT(1) COLLATE ZQV_NOCASE,
  PRIMARY KEY (rpcr_id_crit)
);

CREATE TABLE TIPO_CORREO_ELECTRONICO (
  id_correo TEXT(2) COLLATE ZQV_NOCASE,
  desc_correo TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (id_correo)
);

CREATE TABLE TIPO_TELEFONO (
  id_tipo_telefono TEXT(2) COLLATE ZQV_NOCASE,
  desc_tipo_telefono TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (id_tipo_telefono)
);
