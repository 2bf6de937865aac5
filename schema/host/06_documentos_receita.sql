-- A revenue receipt names its contributor (RECEIT.CODIF) in DESFOR, the table of the persons and
-- companies of 05; INSMF may be empty for the many small contributors entered together.

-- The receipts of a month are read by their date.
CREATE INDEX IDX_RECEIT_DTLAN ON RECEIT (DTLAN);

