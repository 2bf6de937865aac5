-- Contributors and suppliers: the person or company a revenue receipt (RECEIT.CODIF) or a
-- commitment (DESPES.CODIF) names. INSMF is the CPF or CNPJ as typed, with or without its
-- punctuation; it may be empty for the many small contributors entered together.
CREATE TABLE DESFOR (
  CODIF  INTEGER NOT NULL,
  INSMF  VARCHAR(18),
  NOME   VARCHAR(80),
  CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

-- The receipts of a month are read by their date.
CREATE INDEX IDX_RECEIT_DTLAN ON RECEIT (DTLAN);

GRANT SELECT ON DESFOR TO USER QRCTORV8;
