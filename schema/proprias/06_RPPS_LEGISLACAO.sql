-- Laws, decrees, ordinances, resolutions and normative instructions of the municipal pension
-- regime. A law and a decree may carry the same number: an instrument is its type and its number.
-- FUNCAO: "1" creation, "2" restructuring/amendment, "3" extinction of the regime.
-- TIPO: "L" law, "D" decree, "P" ordinance, "R" resolution, "I" normative instruction.
CREATE TABLE RPPS_LEGISLACAO (
  NUM_INSTR_LEGAL   INTEGER NOT NULL,
  DATA_PUBL         DATE,
  FUNCAO            VARCHAR(1),
  EMENTA            VARCHAR(200),
  TIPO              VARCHAR(1) NOT NULL,
  NUM_LEGIS_REVOG   VARCHAR(10),
  DATA_LEGIS_REVOG  DATE,
  CONSTRAINT PK_RPPS_LEGISLACAO PRIMARY KEY (TIPO, NUM_INSTR_LEGAL)
);
