-- What finishing books, reconciled: the finishing rows of the event log KTab_LCDTerminal7EK (11,
-- 41, 70) against the wage records TabPrikazMzdyAZmetky they name, and the stock documents of the
-- finish (items in TabPohybyZbozi that carry a wage record) against their serial-number lines
-- TabVyrCP, the bill-of-material rows they issue from and the location movements
-- Korvel_PohybUmisteni. Each batch is one rule: a query that returns the rows breaking it (nothing
-- when everything reconciles), the rule's name in the column Pravidlo and the offending row's ID
-- in the column ID (which table's, each rule says). The script only reads; run it on any copy of
-- the database:
--     provozmat-host sql --db FILE src/engine/Reconciliation.sql
-- or in any SQL Server client. The plug-in's tests run the same batches (Reconciliation.h).
--
-- Finishing books one wage record per worker of a run: the main worker's named by the 11 row, each
-- helper's by his 41 row. The operation's scrap is on the main worker's record only, which drives
-- the scrap receipt; the good pieces of all workers together are what the part receipt takes in
-- on a reporting operation. Document items of the finish carry the main worker's record.

-- Log rows: each finishing row (11) and each helper's end (41) that names a wage record names one
-- of its own routing row and worker, booked with the row's good pieces, scrap and time; no two
-- rows name one record.
SELECT N'row-matches-its-wage-record' AS Pravidlo, t.ID, t.Akce, t.IDMzdy, t.KusyDobre, t.KusySpatne_neopr,
    t.CelkCasS
FROM KTab_LCDTerminal7EK t
LEFT JOIN TabPrikazMzdyAZmetky m ON m.ID = t.IDMzdy
WHERE t.Akce IN (11, 41) AND t.IDMzdy IS NOT NULL
    AND (m.ID IS NULL OR m.IDPrikaz <> t.IDPrikaz OR m.DokladPrPostup <> t.Doklad OR m.AltPrPostup <> t.Alt
        OR m.Zamestnanec IS NULL OR m.Zamestnanec <> t.IDZam
        OR m.kusy_odv <> ISNULL(t.KusyDobre, 0) OR m.kusy_zmet_neopr <> ISNULL(t.KusySpatne_neopr, 0)
        OR m.Sk_cas_S <> ISNULL(t.CelkCasS, 0)
        OR EXISTS (SELECT * FROM KTab_LCDTerminal7EK d WHERE d.IDMzdy = t.IDMzdy AND d.Akce IN (11, 41) AND d.ID <> t.ID))
GO
-- Log rows: a worker's booked time (11, 41) is no longer than his presence, from the row it
-- closes to the row itself, in whole seconds: the time a run's workers share is the run's time.
SELECT N'booked-time-within-presence' AS Pravidlo, t.ID, t.Akce, t.IDMzdy, t.KusyDobre, t.KusySpatne_neopr,
    t.CelkCasS
FROM KTab_LCDTerminal7EK t
INNER JOIN KTab_LCDTerminal7EK o ON o.ID = t.IDKolegy
WHERE t.Akce IN (11, 41) AND t.CelkCasS > DATEDIFF(second, o.DatumPor, t.DatumPor)
GO
-- Finishing rows (11): the receipts booked on the main worker's record are the run's good pieces
-- (its 11 row and its helpers' 41 rows together) when its routing row is the reporting one, and
-- none otherwise, plus the scrap received (the record's scrap less what is still to be received).
SELECT N'receipts-match-the-finish' AS Pravidlo, f.ID, f.Akce, f.IDMzdy, f.KusyDobre, f.KusySpatne_neopr,
    f.CelkCasS
FROM KTab_LCDTerminal7EK f
INNER JOIN TabPrikazMzdyAZmetky m ON m.ID = f.IDMzdy
INNER JOIN TabPrPostup r ON r.IDPrikaz = m.IDPrikaz AND r.Doklad = m.DokladPrPostup AND r.Alt = m.AltPrPostup
    AND r.IDOdchylkyDo IS NULL
WHERE f.Akce = 11
    AND ISNULL((SELECT SUM(pz.Mnozstvi * pz.PrepMnozstvi) FROM TabPohybyZbozi pz
            INNER JOIN TabDokladyZbozi d ON d.ID = pz.IDDoklad
            WHERE pz.IDMzdy = m.ID AND d.DruhPohybuZbo IN (0, 1)), 0)
        <> CASE WHEN r.Odvadeci = 1
            THEN ISNULL(f.KusyDobre, 0) + ISNULL((SELECT SUM(h.KusyDobre) FROM KTab_LCDTerminal7EK h
                WHERE h.PomocnikProIDKolegy = f.IDKolegy AND h.Akce = 41), 0)
            ELSE 0 END
            + m.kusy_zmet_neopr - m.ZbyvaOdvestNaSkladNeshod
GO
-- Log rows: scrap is booked once, on the main worker's record. A helper's end (41) and its record
-- carry none and nothing is received on that record; an automatic booking (70) carries none.
SELECT N'scrap-booked-once' AS Pravidlo, t.ID, t.Akce, t.IDMzdy, t.KusyDobre, t.KusySpatne_neopr, t.CelkCasS
FROM KTab_LCDTerminal7EK t
LEFT JOIN TabPrikazMzdyAZmetky m ON m.ID = t.IDMzdy
WHERE (t.Akce IN (41, 70) AND t.KusySpatne_neopr <> 0)
    OR (t.Akce = 41 AND (m.kusy_zmet_neopr <> 0
        OR EXISTS (SELECT * FROM TabPohybyZbozi pz WHERE pz.IDMzdy = m.ID)))
GO
-- Issue items of a finish (documents of movement kind 2 or 4 whose item carries a wage record):
-- the quantity is that of its serial-number lines when it has any, and that of the location
-- movements out naming it (negative, of its stock card), every position being at a location.
SELECT N'issue-matches-its-lines-and-movements' AS Pravidlo, pz.ID, pz.IDDoklad, pz.IDZboSklad, pz.IDPrKVazby,
    pz.IDMzdy, pz.Mnozstvi
FROM TabPohybyZbozi pz
INNER JOIN TabDokladyZbozi d ON d.ID = pz.IDDoklad
WHERE d.DruhPohybuZbo IN (2, 4) AND pz.IDMzdy IS NOT NULL
    AND ((EXISTS (SELECT * FROM TabVyrCP v WHERE v.IDPolozkaDokladu = pz.ID)
            AND (SELECT SUM(v.Mnozstvi) FROM TabVyrCP v WHERE v.IDPolozkaDokladu = pz.ID) <> pz.Mnozstvi * pz.PrepMnozstvi)
        OR ISNULL((SELECT SUM(pu.Mnozstvi) FROM Korvel_PohybUmisteni pu WHERE pu.IDPohZbo = pz.ID AND pu.DruhPohybu = 2), 0)
            <> -(pz.Mnozstvi * pz.PrepMnozstvi)
        OR EXISTS (SELECT * FROM Korvel_PohybUmisteni pu WHERE pu.IDPohZbo = pz.ID AND pu.IDStavSkladu <> pz.IDZboSklad))
GO
-- Bill-of-material rows: the realised issues of a finish from a row have come off the stock and
-- onto the row's realised quantity, which is at least their sum.
SELECT N'realised-issue-on-its-bill-row' AS Pravidlo, k.ID, k.IDPrikaz, k.Doklad, k.nizsi, k.Sklad,
    k.Mnoz_skut_realizovane
FROM TabPrKVazby k
WHERE k.Mnoz_skut_realizovane < (SELECT SUM(pz.Mnozstvi * pz.PrepMnozstvi) FROM TabPohybyZbozi pz
    INNER JOIN TabDokladyZbozi d ON d.ID = pz.IDDoklad
    WHERE pz.IDPrKVazby = k.ID AND pz.IDMzdy IS NOT NULL AND d.DruhPohybuZbo IN (2, 4) AND d.Realizovano = 1)
GO
-- Receipt items of a finish placed at a location (any movement in naming them): the movements in
-- (per serial-number line and the rest) add up to the item's quantity.
SELECT N'receipt-placed-equals-movements-in' AS Pravidlo, pz.ID, pz.IDDoklad, pz.IDZboSklad, pz.IDPrKVazby,
    pz.IDMzdy, pz.Mnozstvi
FROM TabPohybyZbozi pz
INNER JOIN TabDokladyZbozi d ON d.ID = pz.IDDoklad
WHERE d.DruhPohybuZbo IN (0, 1) AND pz.IDMzdy IS NOT NULL
    AND EXISTS (SELECT * FROM Korvel_PohybUmisteni pu WHERE pu.IDPohZbo = pz.ID)
    AND (SELECT SUM(pu.Mnozstvi) FROM Korvel_PohybUmisteni pu WHERE pu.IDPohZbo = pz.ID AND pu.DruhPohybu = 1)
        <> pz.Mnozstvi * pz.PrepMnozstvi
GO
-- Location movements of a document item: in (1) with a positive quantity on receipts, out (2)
-- with a negative one on issues.
SELECT N'movement-direction' AS Pravidlo, pu.ID, pu.IDPohZbo, pu.IDStavSkladu, pu.IDUmisteni, pu.DruhPohybu,
    pu.Mnozstvi
FROM Korvel_PohybUmisteni pu
INNER JOIN TabPohybyZbozi pz ON pz.ID = pu.IDPohZbo
INNER JOIN TabDokladyZbozi d ON d.ID = pz.IDDoklad
WHERE NOT ((pu.DruhPohybu = 1 AND pu.Mnozstvi > 0 AND d.DruhPohybuZbo IN (0, 1))
    OR (pu.DruhPohybu = 2 AND pu.Mnozstvi < 0 AND d.DruhPohybuZbo IN (2, 4)))
GO
