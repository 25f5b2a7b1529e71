{ Обратный отсчет: ввести N, вывести N, N-1, ..., 1 }
PROGRAM Count;
VAR N: INTEGER;
BEGIN
  READ(N);
  WHILE N > 0 DO
  BEGIN
    WRITE(N);
    N := N - 1
  END
END.
